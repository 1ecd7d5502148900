// Check boxes and radio buttons of right-to-left dialogs whose text stands
// at the right end of the control while the box stays at its left, as the
// Hebrew pages of the settings sheet have them. Qt puts the text next to the
// box, so these draw themselves.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

class RightTextCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class RightTextRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
