// The texts of the boxes that tell a file was not saved or not opened, in
// the window's language. The writers and the system give their reasons in
// English; a Hebrew window shows the Hebrew words the resources keep for the
// reasons a person meets, and the others as they were given. Standard error
// keeps the writers' own line in every language.
#pragma once

#include <QString>
#include <string>

#include "model/language.h"

// A save to full_path that failed with the writer's problem
// ("cannot write PATH: reason"), as its box says it.
QString failed_save_text(const QString& full_path, const std::string& problem, Language language);

// Why a file could not be opened ("Not a regular file", the system's words
// for an errno), in the window's language.
QString failure_reason_text(const QString& reason, Language language);
