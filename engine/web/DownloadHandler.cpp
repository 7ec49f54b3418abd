/*
 * Offers the received body of a web request as bytes, text or a texture. Text is converted anew on
 * each call, while the texture is decoded once, when the body has arrived, and then just handed
 * out.
 */
#include "engine/web/DownloadHandler.h"

#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebRequest.h"

namespace zorva::engine {

void DownloadHandler::Describe(TypeBuilder<DownloadHandler>& type) {
    type.Constructor<>().Property("text", &DownloadHandler::GetText).Property("data", [](DownloadHandler& self) {
        return self.data;
    });
}

std::string DownloadHandler::GetText() const {
    std::string_view text = AsText(data);
    // Only the view is shortened; `data` keeps the mark.
    if (text.starts_with(Utf8ByteOrderMark)) text.remove_prefix(Utf8ByteOrderMark.size());
    return ToValidUtf8(text);
}

void DownloadHandlerTexture::Describe(TypeBuilder<DownloadHandlerTexture>& type) {
    type.Base<DownloadHandler>()
        .Constructor<>()
        .Property("texture", &DownloadHandlerTexture::GetTexture)
        .StaticMethod("GetContent", [](WebRequest& request) {
            return Require(CheckedCast<DownloadHandlerTexture>(request.downloadHandler.get())).GetTexture();
        });
}

Texture2D* DownloadHandlerTexture::GetTexture() const {
    return texture.get();
}

// The member is set last, so if decoding throws, the handler keeps the texture it had, which is
// null on first use.
void DownloadHandlerTexture::OnReceived() {
    auto decoded = std::make_unique<Texture2D>();
    decoded->LoadImage(data);
    texture = static_cast<Texture2D*>(AdoptAsset(std::move(decoded)));
}

}  // namespace zorva::engine
