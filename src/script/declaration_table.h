// The [Declarations] keys as data: for each key, what kind of value it takes,
// where the value goes and which error a bad value gives.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

enum class DeclarationKind {
    chart_text,     // Hebrew-fixed text into a text field; empty is an error
    face_name,      // text stored as written; empty is an error
    value_word,     // one of a list of words, each setting a number
    number,         // a number, optionally also raising a "given" flag
    values_in_view, // an integer 1..20
    default_series, // a series name, any text, empty included
    error_message,  // the author's text for the error dialog
    series_names,   // a comma-separated list of names
};

struct ValueWord {
    const char* word;
    std::int32_t value;
};

struct DeclarationRule {
    const char* key;
    DeclarationKind kind;
    char* text = nullptr; // chart_text, face_name
    int text_size = 0;
    std::int32_t* setting = nullptr; // value_word, values_in_view; number: its "given" flag
    double* number = nullptr;
    std::span<const ValueWord> words = {};
    int empty_error = 0; // empty value, or no number where one is needed
    int other_error = 0; // an unknown word, or an integer out of range
};

// The rule for a key, compared ignoring case; nullptr for an unknown key.
const DeclarationRule* find_declaration_rule(std::string_view key);
