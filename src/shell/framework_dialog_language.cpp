#include "shell/framework_dialog_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

FrameworkDialogLanguage::FrameworkDialogLanguage(bool hebrew) : hebrew_(hebrew)
{
    if (!hebrew_)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_he"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        translator_ = std::move(translator);
}

FrameworkDialogLanguage::~FrameworkDialogLanguage()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

void FrameworkDialogLanguage::dress(QWidget& dialog) const
{
    dialog.setLayoutDirection(hebrew_ ? Qt::RightToLeft : Qt::LeftToRight);
}
