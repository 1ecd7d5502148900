// File > Open: Qt's file dialog, for a file that is there.
//
// Qt's dialog refuses a name it cannot find, and it cannot find a file whose
// name is not UTF-8: the name reaches it with U+FFFD where the stray bytes
// are (from a desktop's dialog, or pasted from one; Qt's own list leaves
// such files out). This one takes such a name back to the file's bytes
// (chosen_file_name.h) and accepts it; every other name goes to Qt's own
// check, which says "File not found" as it always has.
#pragma once

#include <QFileDialog>

class OpenFileDialog : public QFileDialog {
public:
    explicit OpenFileDialog(QWidget* parent);

    void accept() override;
    // The file chosen, its name as text whose bytes are the file's; empty
    // before a file is chosen.
    QString chosen() const { return chosen_; }

private:
    QString chosen_;
};
