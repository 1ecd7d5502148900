// The [Declarations] keys as data: for each key, what kind of value it takes,
// where the value goes and which error a bad value gives.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "model/graph.h"
#include "model/run_settings.h"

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
    std::string_view word;
    std::int32_t value;
};

// Where a rule's value goes: a field of the chart being read, or one of the
// run settings the script sets.
using TextField = char* (*)(CGraph& chart);
using SettingField = std::int32_t* (*)(CGraph& chart, RunSettings& settings);
using NumberField = double* (*)(CGraph& chart);

struct DeclarationRule {
    std::string_view key;
    DeclarationKind kind;
    TextField text = nullptr; // chart_text, face_name
    int text_size = 0;
    SettingField setting = nullptr; // value_word, values_in_view; number: its "given" flag
    NumberField number = nullptr;
    std::span<const ValueWord> words = {};
    int empty_error = 0; // empty value, or no number where one is needed
    int other_error = 0; // an unknown word, or an integer out of range
};

// The rule for a key, compared ignoring case; nullptr for an unknown key.
const DeclarationRule* find_declaration_rule(std::string_view key);
