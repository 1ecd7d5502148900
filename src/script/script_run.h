// What reading a script tells about the run, beside the chart it filled:
// the settings the script set, how its bytes were read, and how the reading
// ended. read_script returns it (script/read_script.h).
#pragma once

#include "model/run_settings.h"
#include "script/script_encoding.h"

struct ScriptRun {
    RunSettings settings;    // as the script left them, also when it failed part-way
    ScriptEncoding encoding; // the encoding the bytes were read in; the writer writes in it
    int error = 0;           // 0, or the error code 900 + n that stopped the reading
    int line = 0;            // the last line read, from 1; 0 before the first

    // Whether the texts the script put into the chart are in Windows-1255,
    // whether the read succeeded or not: a UTF-8 script's were converted to
    // the code page its Language line chose, wherever that line stands; a
    // code-page script's are in the language the reader had reached. A
    // failed read leaves its Error_Message for the report, and that report
    // must read it as its own script declared it, not as the chart shown
    // before did.
    bool texts_are_hebrew() const
    {
        return encoding.utf8 ? encoding.hebrew_code_page : uses_windows_1255(settings.language());
    }

    // "utf-8", "cp1255" or "cp1252": the encoding, and the code page the
    // script's language chose.
    const char* encoding_name() const
    {
        if (encoding.utf8)
            return "utf-8";
        return language_profile(settings.language()).code_page_name;
    }
};
