#include "resources/DefaultDefinition.h"

#include "text/Cp932.h"

namespace quadrell {
namespace {

// The build wraps FrIdDefault.ini of this folder, which is UTF-8 like every source, into a string literal.
constexpr std::wstring_view Source =
#include "FrIdDefault.inc"
    ;

} // namespace

std::string GetDefaultDefinition() {
    std::string Text;
    for (const char Char : ToCp932(Source)) {
        if (Char == '\n')
            Text += '\r';
        Text += Char;
    }
    return Text;
}

} // namespace quadrell
