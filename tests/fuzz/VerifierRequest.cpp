// A request to the verifier, as its listener hands it on: the "Ext" header up to the first line feed, then the body.
#include "battle/verifier/ServerHost.h"
#include "battle/verifier/ServerProgressManager.h"
#include "tests/fuzz/support/Input.h"
#include "tests/fuzz/support/VerifierFolder.h"

using namespace zorva;
using namespace zorva::battle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ServerHost host(fuzz::VerifierFolder());
    static ServerProgressManager server(host);
    fuzz::Input input(data, size);
    const bool isPost = input.Byte() != 0;
    HttpRequest request{.isPost = isPost, .ext = std::string(AsText(input.Until('\n')))};
    request.body.assign(input.Rest().begin(), input.Rest().end());
    server.HandleRequest(request);
    return 0;
}
