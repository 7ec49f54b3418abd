/*
 * Takes shader text apart into GLSL and settings, and later builds the text of a stage and the
 * render state of a pass from them. The parser goes line by line, calls itself for includes and
 * collects everything in one ShaderSource. State directives change the latest pass or, before the
 * first, a common one from which new passes are copied. The order of lines therefore matters, also
 * because a state directive can name a property only after its default was declared.
 */
#include "engine/render/ShaderSource.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace zorva::engine {
namespace {

// The outermost text has depth 0, so eight includes may nest and the ninth throws. This also ends
// the recursion of a file that includes itself.
constexpr int MaxIncludeDepth = 8;
// StageText takes one bit of a 32-bit mask for each keyword, and a shift by 32 or more would be
// undefined.
constexpr size_t MaxKeywords = 32;

using Words = std::span<const std::string_view>;

// In the order of their enumerations.
constexpr std::string_view BlendNames[] = {"Zero",
                                           "One",
                                           "DstColor",
                                           "SrcColor",
                                           "OneMinusDstColor",
                                           "SrcAlpha",
                                           "OneMinusSrcColor",
                                           "DstAlpha",
                                           "OneMinusDstAlpha",
                                           "SrcAlphaSaturate",
                                           "OneMinusSrcAlpha"};
// Setting turns a word into its index, so "Back" becomes 2 and must have that number in CullMode
// too.
constexpr std::string_view CullNames[] = {"Off", "Front", "Back"};
constexpr std::string_view CompareNames[] = {"Disabled", "Never",    "Less",         "Equal", "LessEqual",
                                             "Greater",  "NotEqual", "GreaterEqual", "Always"};
// The index is read as a bool: 0 leaves depth writing off, 1 turns it on.
constexpr std::string_view SwitchNames[] = {"Off", "On"};

std::string_view BuiltInFile(std::string_view name) {
    const auto files = BuiltInShaderFiles();
    const auto file = std::ranges::find(files, name, &ShaderFile::name);
    if (file == files.end()) Throw<FormatError>("there is no built-in file \"{}\"", name);
    return file->text;
}

std::vector<std::string_view> WordsOf(std::string_view line) {
    // Without "//", find gives npos and substr keeps the whole line. Repeated spaces yield empty
    // words, which are erased next. The words are views into `line`.
    std::vector<std::string_view> words = SplitViews(Trim(line.substr(0, line.find("//"))), " ");
    std::erase(words, "");
    return words;
}

// Good for one text only, since Parse moves the collected source out.
class Parser {
public:
    ShaderSource Parse(std::string_view text) {
        ReadFile(text, 0);
        // A text without a pass directive still gets one pass, with the common settings.
        if (source.passes.empty()) source.passes.push_back(common);
        return std::move(source);
    }

private:
    void ReadFile(std::string_view text, int depth) {
        int number = 0;
        for (std::string_view line : SplitViews(text, "\n")) {
            ++number;
            try {
                ReadLine(line, depth);
            } catch (const Error& error) {
                // An error in an included file is caught again at the including line, so the
                // message gives the line numbers of both, the outer one first.
                Throw<FormatError>("line {}, \"{}\": {}", number, Trim(line), error.what());
            }
        }
    }

    void ReadLine(std::string_view line, int depth) {
        const std::vector<std::string_view> words = WordsOf(line);
        if (words.size() == 2 && words[0] == "#include") {
            if (depth == MaxIncludeDepth) throw FormatError("includes are nested too deeply");
            ReadFile(BuiltInFile(Trim(words[1], "\"")), depth + 1);
        } else if (words.size() >= 2 && words[0] == "#pragma") {
            ReadPragma(words[1], Words(words).subspan(2));
        } else {
            // The untouched line is kept, comments and indentation included; the words only serve
            // to recognise directives.
            source.code += line;
        }
        // Directives leave an empty line behind, so that line numbers in the GLSL match those of
        // the file, at least up to the first include, which adds lines of its own.
        source.code += '\n';
    }

    void ReadPragma(std::string_view directive, Words arguments) {
        const auto is = [&](std::string_view name, size_t count) {
            return directive == name && arguments.size() == count;
        };
        if (directive == "name" && !arguments.empty()) {
            // All words are views into the same line, so the range from the first to the end of
            // the last keeps the spaces inside a name.
            source.name.assign(arguments.front().data(), arguments.back().data() + arguments.back().size());
        } else if (is("queue", 1)) {
            source.queue = ParseInt32(arguments[0]);
        } else if (is("nobatch", 0)) {
            source.allowsBatching = false;
        } else if (is("float", 2)) {
            source.defaults.SetFloat(arguments[0], ParseFloat(arguments[1]));
        } else if (is("vector", 5)) {
            source.defaults.SetVector(arguments[0], {ParseFloat(arguments[1]), ParseFloat(arguments[2]),
                                                     ParseFloat(arguments[3]), ParseFloat(arguments[4])});
        } else if (is("texture", 1)) {
            // Setting null still creates an entry, by which Find can tell that the property was
            // declared.
            source.defaults.SetTexture(arguments[0], nullptr);
            source.defaults.SetVector(std::string(arguments[0]) + "_ST", {1, 1, 0, 0});
        } else if (directive == "keywords") {
            source.keywords.insert(source.keywords.end(), arguments.begin(), arguments.end());
            // The limit holds for the sum of all keyword lines, those of included files too. A
            // keyword's place in this list is its bit.
            if (source.keywords.size() > MaxKeywords) throw FormatError("too many keywords");
        } else if (is("pass", 0)) {
            // The new pass copies the common settings, not those of the pass before it.
            source.passes.push_back(common);
        } else if (is("blend", 2)) {
            CurrentPass().sourceBlend = Setting(arguments[0], BlendNames);
            CurrentPass().destinationBlend = Setting(arguments[1], BlendNames);
        } else if (is("cull", 1)) {
            CurrentPass().cull = Setting(arguments[0], CullNames);
        } else if (is("ztest", 1)) {
            CurrentPass().depthTest = Setting(arguments[0], CompareNames);
        } else if (is("zwrite", 1)) {
            CurrentPass().writeDepth = Setting(arguments[0], SwitchNames);
        } else {
            throw FormatError("unknown directive, or wrong number of arguments");
        }
    }

    ShaderPass& CurrentPass() { return source.passes.empty() ? common : source.passes.back(); }

    // A listed name wins over a property of the same name. For cull, "Front" gives the constant 1,
    // while a declared "_Cull" gives a reference that Resolve looks up in each material.
    StateSetting Setting(std::string_view word, Words names) const {
        const auto name = std::ranges::find(names, word);
        if (name != names.end()) return {static_cast<int>(name - names.begin())};
        if (!source.defaults.Find(word)) Throw<FormatError>("\"{}\" is neither a value nor a property", word);
        return {0, PropertyId(word)};
    }

    ShaderSource source;
    /// What stands before the first pass, and holds for all.
    ShaderPass common;
};

/// A material's number is cut to the values that exist.
template <class Enum>
Enum Resolve(const StateSetting& setting, const ShaderProperties& material, Enum last) {
    // With CullMode::Back, which is 2, as the last value, a material's 7 becomes 2 and its -1
    // becomes 0. A property that the material lacks reads as 0.
    const int value = setting.property ? material.GetInt(*setting.property) : setting.constant;
    return static_cast<Enum>(std::clamp(value, 0, static_cast<int>(last)));
}

}  // namespace

RenderState ShaderPass::StateFor(const ShaderProperties& material) const {
    // Each last argument must be the highest enumerator, or the clamp would make the values above
    // it unreachable. For depth writing `true` is the limit, so any number from 1 up means on.
    return {.sourceBlend = Resolve(sourceBlend, material, BlendFactor::OneMinusSrcAlpha),
            .destinationBlend = Resolve(destinationBlend, material, BlendFactor::OneMinusSrcAlpha),
            .cull = Resolve(cull, material, CullMode::Back),
            .depthTest = Resolve(depthTest, material, CompareFunction::Always),
            .writeDepth = Resolve(writeDepth, material, true)};
}

ShaderSource ShaderSource::Parse(std::string_view text) {
    return Parser().Parse(text);
}

std::string ShaderSource::StageText(std::string_view stage, int pass, uint32_t keywordMask) const {
    // GLSL wants "#version" before all else, and the defines must precede the prelude and the code
    // that test them.
    std::string text = fmt::format("#version 300 es\n#define {}\n#define PASS {}\n", stage, pass);
    for (size_t bit = 0; bit < keywords.size(); ++bit) {
        // A mask of 5 defines keywords 0 and 2; bits beyond the list are ignored.
        if (keywordMask >> bit & 1) text += fmt::format("#define {}\n", keywords[bit]);
    }
    // The count restarts after the prelude, so that compiler messages give lines of `code` and not
    // of the assembled text.
    return fmt::format("{}{}\n#line 1\n{}", text, BuiltInFile("Prelude.glsl"), code);
}

}  // namespace zorva::engine
