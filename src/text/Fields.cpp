/*
 * Splits a list into views that still carry their quotes, which Unquote takes off one field at a
 * time, and joins views with commas. SplitFields tracks the open quote while it scans and cuts
 * only outside one.
 */
#include "text/Fields.h"

namespace quadrell {

TFields SplitFields(std::string_view Text, std::string_view Separators) {
    TFields Fields;
    std::size_t Start = 0;
    const auto EndField = [&](std::size_t End) {
        if (End > Start)
            Fields.push_back(Text.substr(Start, End - Start));
        Start = End + 1;
    };

    char OpenQuote = '\0';
    for (std::size_t At = 0; At < Text.size(); ++At) {
        const char Char = Text[At];
        // An unclosed quote keeps the rest as one field, line breaks included. A doubled quote
        // closes and reopens the run, so it does not cut either.
        if (OpenQuote != '\0')
            OpenQuote = Char == OpenQuote ? '\0' : OpenQuote;
        else if (Char == '\'' || Char == '"')
            OpenQuote = Char;
        else if (Char == '\r' || Char == '\n' || Separators.find(Char) != std::string_view::npos)
            EndField(At);
    }
    EndField(Text.size());
    return Fields;
}

std::string JoinFields(const TFields& Fields) {
    std::string Text;
    std::string_view Separator;
    for (const std::string_view Field : Fields) {
        Text.append(Separator).append(Field);
        Separator = ",";
    }
    return Text;
}

std::string Unquote(std::string_view Text) {
    if (!Text.starts_with('\''))
        return std::string(Text);

    std::string Inner;
    for (std::size_t At = 1; At < Text.size(); ++At) {
        // Skips the first quote of a pair so that the second is added below; a lone quote ends the
        // result: 'it''s'x gives it's.
        if (Text.substr(At).starts_with("''"))
            ++At;
        else if (Text[At] == '\'')
            break;
        Inner += Text[At];
    }
    return Inner;
}

} // namespace quadrell
