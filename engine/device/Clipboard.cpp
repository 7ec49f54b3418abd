/*
 * Passes text to and from the system's clipboard while SDL's video subsystem is running, and
 * otherwise keeps it in a string of this process. Text does not move from one to the other.
 */
#include "engine/device/Clipboard.h"

#include <SDL.h>

#include "base/TypeBuilder.h"

namespace zorva::engine {
namespace {

std::string ownText;

bool HasSystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Clipboard::Describe(TypeBuilder<Clipboard>& type) {
    type.StaticProperty("text", &GetText, &SetText);
}

std::string Clipboard::GetText() {
    if (!HasSystemClipboard()) return ownText;
    // SDL hands over a buffer that must be released with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? ToValidUtf8(text.get()) : "";
}

void Clipboard::SetText(const std::string& text) {
    if (HasSystemClipboard()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        ownText = text;
    }
}

}  // namespace zorva::engine
