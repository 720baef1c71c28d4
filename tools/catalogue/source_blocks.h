// The readable catalogue sources: blocks headed "[name]" holding "key = value"
// lines; "#" starts a comment line. Text is UTF-8.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct SourceBlock {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;

    // The value of a key, "" when the block has none.
    std::string Get(const std::string& key) const;
    double Number(const std::string& key) const;
};

// Blocks of a source text; false with a message naming the line that is neither
// a block head, a key line, a comment nor blank.
bool ParseSourceBlocks(const std::string& text, std::vector<SourceBlock>& blocks, std::string& error);
bool ReadSourceFile(const std::string& path, std::vector<SourceBlock>& blocks, std::string& error);
