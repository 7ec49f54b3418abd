"""The art kit's languages: one list makes every language's files and the settings window's buttons."""
import json
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from kit import files, texts
from screens import settings

FRENCH = texts.Language("fr", "French", "Français")


def find(node, name):
    if node.get("name") == name:
        return node
    return next(filter(None, (find(child, name) for child in node.get("children", []))), None)


class LanguagesTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.content = Path(folder.name)
        for patch in (mock.patch.object(files, "CONTENT", self.content),
                      mock.patch.object(texts, "LANGUAGES", (*texts.LANGUAGES, FRENCH))):
            patch.start()
            self.addCleanup(patch.stop)

    def test_a_language_added_to_the_list_has_its_files_and_its_button(self):
        french = {key: (*versions, f"fr:{key}") for key, versions in settings.TEXTS.items()}
        with mock.patch.object(settings, "TEXTS", french):
            settings.build()
        module = self.content / files.ASSETS / "GameData/language_F/fr/Settings.txt"
        self.assertEqual(module.read_text().splitlines()[:2], ["KEY,Text", "title,fr:title"])
        window = json.loads((self.content / files.ASSETS / "UI/Settings_A/SettingsWindow.prefab").read_text())
        buttons = find(window, "Languages")["children"]
        self.assertEqual([button["name"] for button in buttons], ["English", "ChineseSimplified", "Arabic", "French"])
        label = next(part for part in find(buttons[-1], "FrenchLabel")["components"] if "text" in part)
        self.assertEqual(label["text"], "Français")

        texts.save_packaged_texts({"loading5": ("OK", "确定", "حسنا", "D'accord")})
        packaged = (self.content / "Resources/PreLanguage/Language.txt").read_text().splitlines()
        self.assertEqual(packaged[-1], "loading5_fr,D'accord")

    def test_a_text_without_a_version_for_each_language_is_named(self):
        for save in (lambda: texts.save_texts("Shop", {"title": ("Shop", "商店", "متجر")}),
                     lambda: texts.save_packaged_texts({"retry": ("Try again", "重试", "أعد المحاولة")})):
            with self.assertRaisesRegex(ValueError, r'"(title|retry)" of (Shop|PreLanguage/Language)\.txt has 3 '
                                                    r'versions.*en, zh-CN, ar, fr'):
                save()
        self.assertFalse((self.content / files.ASSETS / "GameData/language_F/en/Shop.txt").exists())


if __name__ == "__main__":
    unittest.main()
