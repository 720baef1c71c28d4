// Reading back what a content stream shows: each text with its move.
#pragma once

#include <string>
#include <vector>

struct ShownText {
    std::string dx, dy;   // the operands of TD as written
    std::string text;     // the literal with its escapes removed
};

// Every "dx dy TD (text) Tj" of the stream, in order.
inline std::vector<ShownText> ShownTexts(const std::string& content)
{
    std::vector<ShownText> shown;
    size_t at = 0;
    while ((at = content.find(" TD (", at)) != std::string::npos) {
        const size_t lineStart = content.rfind('\n', at) + 1;
        const std::string operands = content.substr(lineStart, at - lineStart);
        ShownText s;
        s.dx = operands.substr(0, operands.find(' '));
        s.dy = operands.substr(operands.find(' ') + 1);
        size_t p = at + 5;
        for (; p < content.size() && content[p] != ')'; ++p) {
            if (content[p] == '\\')
                ++p;
            s.text += content[p];
        }
        shown.push_back(s);
        at = p;
    }
    return shown;
}
