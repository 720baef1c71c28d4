// Reading a content stream back in page units: the path points and the texts
// with their places (top-left corner of the text cell).
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "reports/pdf_content.h"

struct PathPoint {
    char op;  // 'm' or 'l'
    int x, y;
};

struct PlacedText {
    std::string text;
    int x, y;
};

inline int FromPoints(double v)
{
    return int(std::lround(v / kPdfScale));
}

// Every move and line of the stream, in order.
inline std::vector<PathPoint> PathPoints(const std::string& content)
{
    std::vector<PathPoint> points;
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        double x, y;
        std::string op;
        if (words >> x >> y >> op && (op == "m\r" || op == "l\r" || op == "m" || op == "l") && !(words >> op))
            points.push_back({op[0], FromPoints(x), FromPoints(y) - 2970});
    }
    return points;
}

// Every shown text with its place, following each text object's moves and the fonts.
inline std::vector<PlacedText> PlacedTexts(const std::string& content)
{
    std::vector<PlacedText> texts;
    std::istringstream lines(content);
    std::string line;
    double x = 0, y = 0, size = 0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "BT") {
            x = y = 0;
            continue;
        }
        std::istringstream words(line);
        std::string first, second, op;
        words >> first >> second >> op;
        if (op == "Tf") size = std::stod(second) / (kPdfScale * 0.892);
        if (op != "TD") continue;
        x += std::stod(first);
        y += std::stod(second);
        const size_t open = line.find(" TD (") + 5;
        std::string text;
        for (size_t p = open; p < line.size() && line[p] != ')'; ++p) {
            if (line[p] == '\\') ++p;
            text += line[p];
        }
        texts.push_back({text, FromPoints(x), int(std::lround(y / kPdfScale + size * 0.892)) - 2970});
    }
    return texts;
}

// A filled rectangle: its left, top, right and bottom edges in page units.
struct PlacedRect {
    int left, top, right, bottom;
};

inline std::vector<PlacedRect> PlacedRects(const std::string& content)
{
    std::vector<PlacedRect> rects;
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        double x, y, w, h;
        std::string re, b;
        if (words >> x >> y >> w >> h >> re >> b && re == "re")
            rects.push_back({FromPoints(x), FromPoints(y + h) - 2970, FromPoints(x + w), FromPoints(y) - 2970});
    }
    return rects;
}

// True when the stream holds a number that is not finite.
inline bool HasNonFinite(const std::string& content)
{
    return content.find("nan") != std::string::npos || content.find("inf") != std::string::npos;
}
