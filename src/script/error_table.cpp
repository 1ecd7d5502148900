/*
 * Holds the text shown to the user for each error code and hands it out by index. An index is a
 * code minus error_base, so a caller with code 949 asks for index 49 and gets the text on an
 * unclosed quoted cell. Position in the array is the only link between a text and its code; the
 * numbers at the ends of the entries are comments that the compiler does not check. The table is
 * constant and private to this source file, so a lookup changes no state and needs no set-up.
 */
#include "script/error_table.h"

#include <iterator>

namespace {

// The texts stand as the user has always seen them, including the 930 text
// that still speaks of 50 values and the three identical font messages.
constexpr const char* messages[] = {
    "file error or file not found.",                                                                    // 900
    "default graph expected.",                                                                          // 901
    "default graph syntax error.",                                                                      // 902
    "number of series does not agree\nwith previous declaration.",                                      // 903
    "'=' expected.",                                                                                    // 904
    "default series error - series does not exist.",                                                    // 905
    "can not display this series as a pie chart.\nprobably has negative values.",                       // 906
    "main-title expected.",                                                                             // 907
    "sub-title expected.",                                                                              // 908
    "minimum values expected.",                                                                         // 909
    "incremental step expected.",                                                                       // 910
    "series-names error.",                                                                              // 911
    "error message expected.",                                                                          // 912
    "main title font expected.",                                                                        // 913
    "sub title font expected.",                                                                         // 914
    "font expected.",                                                                                   // 915
    "client name expected.",                                                                            // 916
    "language error.\nshould specify English or Hebrew.",                                               // 917
    "RGB error.",                                                                                       // 918
    "file has no data section.",                                                                        // 919
    "syntax error.",                                                                                    // 920
    "system error.\nprobably low memory.",                                                              // 921
    "show-values error.\nshould specify \"on\" or \"off\".",                                            // 922
    "incremental step error.\nprobably too small.",                                                     // 923
    "unable to load the font.",                                                                         // 924
    "unable to load the font.",                                                                         // 925
    "unable to load the font.",                                                                         // 926
    "unable to store error message.",                                                                   // 927
    "unable to store client name.",                                                                     // 928
    "number of series names does not agree with the data.",                                             // 929
    "too many values in series.\nno more than 50 values allowed.",                                      // 930
    "allow open file error -\nmust specify \"yes\" or \"no\".",                                         // 931
    "allow graph settings error -\nmust specify \"yes\" or \"no\".",                                    // 932
    "window size error.\nmust specify \"Normal\", \"Maximized\" or \"Minimized\"",                      // 933
    "too many series.\nno more than six series allowed.",                                               // 934
    "need to specify number of values to fit in graph.",                                                // 935
    "number of values in graph must be between 1 to 20.",                                               // 936
    "allow save file error -\nmust specify \"yes\" or \"no\".",                                         // 937
    "pie legend error.\nshould specify \"Values\", \"Percentage\" or \"Both\"",                         // 938
    "batch command error - series does not exist",                                                      // 939
    "batch command error - can not display this series as a pie chart",                                 // 940
    "X-Axis title expected.",                                                                           // 941
    "Y-Axis title expected.",                                                                           // 942
    "script too long.\nno more than 64 MiB are read.",                                                  // 943
    "batch section too long.\nno more than 500 bytes of batch commands.",                               // 944
    "script is UTF-16 text.\nsave it as ANSI text.",                                                    // 945
    "values too large to draw.\nthe axis would end past the largest number.",                           // 946
    "character not in the chart's code page.\nwindows-1255 with Language = Hebrew, else windows-1252.", // 947
    "text is not valid UTF-8.",                                                                         // 948
    "quoted cell not closed on its line.\na label or a value holds one line.",                          // 949
    "text after a closing quote.\na quote inside a quoted cell is written twice.",                      // 950
    "thousands separator or decimal comma in a number.\nwrite 1234.5, not 1,234.5 or 1234,5.",          // 951
    "the first row names no series.\ncells are separated by commas, or by tabs in a .tsv file.",        // 952
};
// The array takes its size from its initializers, so this compares the texts written with
// error_code_end - error_base, here 953 - 900 = 53. A new code placed just above error_code_end
// raises the right side to 54, and the build stops until a text is added; a comma missing between
// two texts joins them into one literal and stops it too. Only the count is checked, not the
// order: two texts swapped still compile and give each other's message, so a new text belongs at
// the end, in the order of its code.
static_assert(std::size(messages) == error_message_count, "one message for every code");

} // namespace

// Takes an index, not a code: input_error_report subtracts error_base before it calls. The result
// is never null, so it can go straight into a std::string or std::string_view, and it points to a
// string literal that lasts as long as the program, so the caller neither frees it nor has to copy
// it to keep it.
const char* error_text(int index)
{
    // Both ends need the test, as the index is signed and comes from arithmetic on a code: code 0
    // gives -900, and error_code_end gives 53, one past the last entry at 52. Either would read
    // outside the array.
    if (index < 0 || index >= error_message_count)
        return "";
    // Here the index is 0 to 52, and the static_assert above guarantees an entry for each.
    return messages[index];
}
