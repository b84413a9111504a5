/*
 * Fills placeholders from left to right, the letter after the percent sign making no difference;
 * surplus arguments are ignored and surplus placeholders stay.
 */
#include "text/Format.h"

#include <algorithm>

namespace quadrell {

std::wstring Format(std::wstring_view Pattern, std::initializer_list<std::wstring_view> Arguments) {
    std::wstring Text;
    for (const std::wstring_view Argument : Arguments) {
        const std::size_t At = std::min(Pattern.find(L"%d"), Pattern.find(L"%s"));
        if (At == std::wstring_view::npos)
            break;
        Text.append(Pattern.substr(0, At)).append(Argument);
        // Inserted text is not searched again, so an argument may itself contain "%s".
        Pattern.remove_prefix(At + 2);
    }
    return Text.append(Pattern);
}

} // namespace quadrell
