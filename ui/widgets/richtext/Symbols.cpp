/*
 * Registers the fields by which a cartoon and its frames are described; a frame's late-loading
 * `sprite` is left out, so just `img` and `delay` are listed.
 */
#include "ui/widgets/richtext/Symbols.h"

#include "base/TypeBuilder.h"

namespace zorva::ui::richtext {

void Cartoon::Frame::Describe(TypeBuilder<Frame>& type) {
    type.Field("img", &Frame::img).Field("delay", &Frame::delay);
}

void Cartoon::Describe(TypeBuilder<Cartoon>& type) {
    type.Field("name", &Cartoon::name)
        .Field("frames", &Cartoon::frames)
        .Field("space", &Cartoon::space)
        .Field("width", &Cartoon::width)
        .Field("height", &Cartoon::height);
}

}  // namespace zorva::ui::richtext
