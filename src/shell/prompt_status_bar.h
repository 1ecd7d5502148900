// The status bar's one message pane. Its prompts stand where the window's
// language starts reading: at the left in English, at the right in Hebrew.
// The size grip stays in the window's bottom-right corner either way, where
// the window's own frame resizes it.
#pragma once

#include <QStatusBar>

class PromptStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit PromptStatusBar(QWidget* parent);

    void set_prompts_from_the_right(bool from_the_right);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool from_the_right_ = false;
};
