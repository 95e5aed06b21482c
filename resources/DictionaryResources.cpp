// The packed dictionaries, as rcc's binary resource file taken in whole by the assembler, registered with the
// resource system before main() runs and given back at exit, as the objects qt_add_resources writes do theirs.
#include <QResource>

asm(".section .rodata\n"
    ".balign 16\n"
    "varola_dictionaries_rcc:\n"
    ".incbin \"" VAROLA_DICTIONARIES_RCC "\"\n"
    ".previous\n");

extern "C" const unsigned char varola_dictionaries_rcc[];

namespace {

// The resource system reads the data where the assembler put it; the record it keeps of the file is its own,
// and goes when the file is given back.
struct Registration
{
    Registration() { QResource::registerResource(varola_dictionaries_rcc); }
    ~Registration() { QResource::unregisterResource(varola_dictionaries_rcc); }
    Registration(const Registration &) = delete;
    Registration &operator=(const Registration &) = delete;
} registration;

} // namespace
