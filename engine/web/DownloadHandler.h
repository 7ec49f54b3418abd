#pragma once

#include "base/Handle.h"
#include "base/Text.h"

namespace zorva::engine {

class Texture2D;
class WebRequest;

/// Holds the body of a web request once that is done. Shared between the request and whoever reads it.
class DownloadHandler : public Object {
public:
    static void Describe(TypeBuilder<DownloadHandler>& type);

    /// The body as UTF-8, without a leading byte-order mark.
    std::string GetText() const;

    ByteArray data;

protected:
    friend class WebRequest;

    /// The whole body of a successful request is in `data`. Throwing fails the request.
    virtual void OnReceived() {}
};

/// Makes a texture of a PNG or JPEG body.
class DownloadHandlerTexture final : public DownloadHandler {
public:
    static void Describe(TypeBuilder<DownloadHandlerTexture>& type);

    /// Null until the request has succeeded.
    Texture2D* GetTexture() const;

private:
    void OnReceived() override;

    Handle<Texture2D> texture;
};

}  // namespace zorva::engine
