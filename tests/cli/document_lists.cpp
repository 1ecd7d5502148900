// GCC 12 with the sanitizers warns that std::regex's own automaton states
// may be used uninitialized: a false -Wmaybe-uninitialized inside the
// library's headers, which would stop the sanitizer test build.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "cli/document_lists.h"

#include <fstream>
#include <regex>
#include <sstream>

std::string file_text(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string between(const std::string& text, const std::string& from, const std::string& until)
{
    const auto start = text.find(from);
    if (start == std::string::npos)
        return {};
    const auto end = text.find(until, start + from.size());
    return text.substr(start + from.size(),
                       end == std::string::npos ? std::string::npos : end - start - from.size());
}

Words captured(const std::string& text, const std::string& pattern)
{
    Words words;
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression);
         match != std::sregex_iterator(); ++match)
        words.insert((*match)[1]);
    return words;
}
