/*
 * Recognises combo boxes that hold papers and finds a paper's entry in two passes, so an exact
 * match further down wins over an earlier entry of equal size.
 */
#include "shell/printing/paper_list.h"

#include <QComboBox>
#include <QPageSize>

namespace {

QPageSize paper_of(const QComboBox& list, int entry)
{
    return list.itemData(entry).value<QPageSize>();
}

} // namespace

bool is_paper_list(const QComboBox& list)
{
    // The first entry speaks for the whole list; an empty box does not count.
    return list.count() > 0 && list.itemData(0).metaType() == QMetaType::fromType<QPageSize>();
}

int paper_entry(const QComboBox& list, const QPageSize& paper)
{
    if (!paper.isValid())
        return -1;
    for (int i = 0; i < list.count(); ++i) {
        if (paper_of(list, i).key() == paper.key())
            return i;
    }
    for (int i = 0; i < list.count(); ++i) {
        if (paper_of(list, i).isEquivalentTo(paper))
            return i;
    }
    return -1;
}
