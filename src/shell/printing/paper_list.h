// A list of papers: a combo box whose entries carry the QPageSize they name,
// as Print Setup's list and the paper lists of Qt's print dialogs hold them.
#pragma once

class QComboBox;
class QPageSize;

bool is_paper_list(const QComboBox& list);

// The entry for paper: the same paper (by its PPD or Qt key) first, else one
// of its size under another name (a PPD may list "ANSI A" before "Letter");
// -1 when the list has neither.
int paper_entry(const QComboBox& list, const QPageSize& paper);
