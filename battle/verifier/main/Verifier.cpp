#include "battle/verifier/Program.h"

int main() {
    return zorva::battle::Program{.localServer = false}.Main();
}
