/*
 * Walks a line once from left to right, with at_ as the one position all the steps share. split
 * skips blanks and calls read_word, which hands a quote or backslash to a reader of its own; that
 * reader starts just past the character and leaves at_ after what it used up. The first fault ends
 * the walk with its reason in problem, and the words found so far are dropped.
 */
#include "cli/shell_words.h"

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// The characters a backslash inside double quotes stands before for
// themselves; before any other it is a backslash.
bool escapable_in_double_quotes(char c)
{
    return c == '$' || c == '`' || c == '"' || c == '\\';
}

class WordSplitter {
public:
    explicit WordSplitter(std::string_view line) : line_(line) {}

    std::optional<std::vector<std::string>> split(std::string* problem)
    {
        // The whole line is searched before any word is read, so a NUL inside a comment refuses it
        // too.
        if (line_.find('\0') != std::string_view::npos)
            return fail(problem, "a NUL byte, which no file name or option can hold");
        // skip_blanks has to come first: it returns true only with at_ on a character, which
        // starts_comment reads unchecked. A # further into a word, as in a#b, never gets here and
        // stays part of the word.
        while (skip_blanks() && !starts_comment()) {
            if (!read_word(problem))
                return std::nullopt;
        }
        // The words are moved out, so a splitter serves for one split.
        return std::move(words_);
    }

private:
    std::optional<std::vector<std::string>> fail(std::string* problem, const char* reason)
    {
        *problem = reason;
        return std::nullopt;
    }

    // False at the end of the line.
    bool skip_blanks()
    {
        while (at_ < line_.size() && is_blank(line_[at_]))
            ++at_;
        return at_ < line_.size();
    }

    bool starts_comment() const { return line_[at_] == '#'; }

    // Quoted and bare pieces that touch make one word: a'b c'd gives "ab cd". A pair of quotes
    // with nothing between them gives an empty word, which is kept.
    bool read_word(std::string* problem)
    {
        std::string word;
        while (at_ < line_.size() && !is_blank(line_[at_])) {
            const char c = line_[at_++];
            bool read = true;
            if (c == '\'')
                read = read_single_quoted(word, problem);
            else if (c == '"')
                read = read_double_quoted(word, problem);
            else if (c == '\\')
                read = read_escaped(word, problem);
            else
                word += c;
            if (!read)
                return false;
        }
        words_.push_back(std::move(word));
        return true;
    }

    bool read_single_quoted(std::string& word, std::string* problem)
    {
        const auto end = line_.find('\'', at_);
        if (end == std::string_view::npos) {
            *problem = "a single quote is not closed";
            return false;
        }
        word.append(line_.substr(at_, end - at_));
        at_ = end + 1;
        return true;
    }

    bool read_double_quoted(std::string& word, std::string* problem)
    {
        while (at_ < line_.size()) {
            const char c = line_[at_++];
            if (c == '"')
                return true;
            // Both characters are used up here, so an escaped quote does not end the string. A
            // backslash that is the line's last character is added as it is, and the open quote is
            // then reported.
            if (c == '\\' && at_ < line_.size() && escapable_in_double_quotes(line_[at_]))
                word += line_[at_++];
            else
                word += c;
        }
        *problem = "a double quote is not closed";
        return false;
    }

    bool read_escaped(std::string& word, std::string* problem)
    {
        // at_ is already past the backslash, so being at the end means nothing follows it.
        if (at_ == line_.size()) {
            *problem = "a backslash ends the line (a line of the list cannot go on to the next)";
            return false;
        }
        word += line_[at_++];
        return true;
    }

    std::string_view line_;
    std::size_t at_ = 0;
    std::vector<std::string> words_;
};

} // namespace

std::optional<std::vector<std::string>> split_shell_words(std::string_view line, std::string* problem)
{
    return WordSplitter(line).split(problem);
}
