// The settings sheet on the offscreen platform: its field checks with their
// messages, focus and selection, the pages working on a copy, Cancel, the
// Default button and the font lists against the installed families.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/graph.h"
#include "output/offscreen_render.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "resources/resources.h"
#include "resources/right_text_button.h"
#include "script/script_writer.h"
#include "shell/main_frame.h"
#include "shell/orv_view.h"
#include "shell/settings/font_families.h"
#include "shell/settings/settings_page.h"
#include "shell/settings/settings_sheet.h"
#include "shell/shell_fixture.h"

namespace {

// Several tests rest on these numbers: the layout page is expected to open with 0 and a step of 10
// for them, and the two-box test sets a minimum of 50 because it lies above the smallest value,
// 20.
const std::string sales_data = "Jan = 20\nFeb = 95\nMar = 40\n";

// A started chart and its sheet, whose messages are kept instead of shown.
struct SheetFixture {
    // The shell has to start first, because the sheet is built from its frame, chart and document
    // language. EXPECT_TRUE is used since the fatal ASSERT macros cannot stand in a constructor,
    // so a failed start is recorded and the constructor goes on.
    explicit SheetFixture(const std::string& declarations = "", const std::string& data = sales_data)
    {
        EXPECT_TRUE(shell.start_with(script_text(declarations, data)));
        // The callback takes the place of a message box. It holds this, so the fixture has to stay
        // where it was built for as long as the sheet can report.
        sheet = std::make_unique<CGraphSettingsDlg>(
            &shell.frame(), shell.chart(), shell.document().language(),
            [this](QWidget*, const QString& text) { messages.push_back(text); });
        sheet->show();
        // QApplication::focusWidget() answers only for the active window. The refused-field test
        // asks it, so the sheet is made active here.
        QApplication::setActiveWindow(sheet.get());
    }

    // Ids are looked up on the page of the given tab, so tab and id must belong together. Callers
    // use the pointer without testing it.
    template <typename Control> Control* control(CGraphSettingsDlg::Tab tab, int id)
    {
        return sheet->page(tab)->control<Control>(id);
    }
    // Reaches the layout page only; fields of the other pages go through control() with their tab.
    QLineEdit* edit(int id) { return control<QLineEdit>(CGraphSettingsDlg::layout_tab, id); }

    ShellFixture shell;
    // Declared after shell and so destroyed before it, while the frame and chart handed to the
    // sheet still exist.
    std::unique_ptr<CGraphSettingsDlg> sheet;
    std::vector<QString> messages;
};

} // namespace

TEST(settings_sheet, opens_on_the_layout_page_filled_from_the_model)
{
    SheetFixture f;
    EXPECT_EQ(f.sheet->windowTitle(), "Graph Settings");
    ASSERT_EQ(f.sheet->tabs()->count(), 4);
    const char* tabs[] = {"Layout", "Legend", "Titles", "Fonts"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(f.sheet->tabs()->tabText(k), tabs[k]);
    EXPECT_EQ(f.sheet->tabs()->currentIndex(), 0);
    EXPECT_EQ(f.edit(control_min_value)->text(), "0");
    EXPECT_EQ(f.edit(control_step)->text(), "10");
    // Compared with the model and not with a literal, so the test holds whatever count the chart
    // starts with.
    EXPECT_EQ(f.edit(control_bar_count)->text(), QString::number(f.shell.chart().values_in_bar));
    // A page is filled when its tab is first chosen.
    EXPECT_FALSE(f.sheet->page(CGraphSettingsDlg::titles_tab)->was_shown());
    f.sheet->tabs()->setCurrentIndex(CGraphSettingsDlg::titles_tab);
    EXPECT_TRUE(f.sheet->page(CGraphSettingsDlg::titles_tab)->was_shown());
}

TEST(settings_sheet, hebrew_sheet_has_its_caption_and_tabs)
{
    // The declaration sets the document's language, which the fixture passes on to the sheet.
    SheetFixture f("Language = Hebrew\n");
    EXPECT_EQ(f.sheet->windowTitle(), QString::fromUtf8("הגדרות גרף"));
    const char* tabs[] = {"תצורה", "מקרא", "כותרות", "גופנים"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(f.sheet->tabs()->tabText(k), QString::fromUtf8(tabs[k]));
}

TEST(settings_sheet, the_first_refused_field_gets_the_message_the_focus_and_a_selection)
{
    struct Typed {
        int id;
        const char* text;
    };
    struct Case {
        // Typed in the order listed, which in the last cases differs from the page's order. That
        // shows the refusal follows the page and not the typing.
        std::vector<Typed> typed;
        int refused; // control_none: accepted
        const char* message;
    };
    const char* between = "Please enter an integer between 1 and 20.";
    // The values sit at the edges of each rule. 1e39 is a well-formed number but above the largest
    // float, about 3.4e38, so it is refused like text. 0 and 21 lie just outside 1 to 20, while 20
    // lies just inside. The accepted case also shows that blanks around a number and an exponent
    // pass: " -5 " and "1e1".
    const Case cases[] = {
        {{{control_min_value, "abc"}}, control_min_value, "Please enter a number."},
        {{{control_min_value, "1e39"}}, control_min_value, "Please enter a number."},
        {{{control_step, "1,5"}}, control_step, "Please enter a number."},
        {{{control_step, "0"}}, control_step, "Please enter a step greater than 0."},
        {{{control_step, "-2"}}, control_step, "Please enter a step greater than 0."},
        {{{control_bar_count, "x"}}, control_bar_count, "Please enter an integer."},
        {{{control_bar3d_count, "2.5"}}, control_bar3d_count, "Please enter an integer."},
        {{{control_bar_count, "0"}}, control_bar_count, between},
        {{{control_line_count, "21"}}, control_line_count, between},
        {{{control_line_count, "20"}, {control_min_value, " -5 "}, {control_step, "1e1"}}, control_none, ""},
        // Read in the page's order: Min Value, Step, Bar, 3-D Bar, Line.
        {{{control_line_count, "0"}, {control_bar_count, "0"}}, control_bar_count, between},
        {{{control_bar_count, "0"}, {control_step, "q"}}, control_step, "Please enter a number."},
        {{{control_step, "q"}, {control_min_value, "q"}}, control_min_value, "Please enter a number."},
    };
    // Each case gets a new sheet, so neither a bad text nor a kept message carries over to the
    // next.
    for (const Case& c : cases) {
        SheetFixture f;
        for (const Typed& typed : c.typed)
            f.edit(typed.id)->setText(QString::fromUtf8(typed.text));
        f.sheet->accept();
        // Accepted means both that no message came and that the dialog closed with its OK result.
        if (c.refused == control_none) {
            EXPECT_TRUE(f.messages.empty()) << c.typed[0].text;
            EXPECT_EQ(f.sheet->result(), QDialog::Accepted) << c.typed[0].text;
            continue;
        }
        QLineEdit* field = f.edit(c.refused);
        // Exactly one message, even where two fields are wrong: checking stops at the first
        // refused field. The fatal form also guards the read of messages[0] below.
        ASSERT_EQ(f.messages.size(), 1u) << c.typed[0].text;
        EXPECT_EQ(f.messages[0], c.message) << c.typed[0].text;
        EXPECT_TRUE(f.sheet->isVisible()) << c.typed[0].text;
        EXPECT_EQ(QApplication::focusWidget(), field) << c.typed[0].text;
        // The whole text has to be selected, so that typing replaces it. Two empty strings would
        // also compare equal, which is why the next check asks for a text that is not empty.
        EXPECT_EQ(field->selectedText(), field->text()) << c.typed[0].text;
        EXPECT_FALSE(field->text().isEmpty());
    }
}

TEST(settings_sheet, a_refused_field_keeps_its_page_in_front)
{
    SheetFixture f;
    // 99 is outside 1 to 20, so leaving the page has to fail just as OK would.
    f.edit(control_bar_count)->setText("99");
    // The change of tab is asked for here, but the sheet must end on the layout page again, with
    // one message given.
    f.sheet->tabs()->setCurrentIndex(CGraphSettingsDlg::fonts_tab);
    EXPECT_EQ(f.sheet->tabs()->currentIndex(), CGraphSettingsDlg::layout_tab);
    ASSERT_EQ(f.messages.size(), 1u);
    // The refused change must not count as a first visit, or the fonts page would have been filled
    // without ever being reached.
    EXPECT_FALSE(f.sheet->page(CGraphSettingsDlg::fonts_tab)->was_shown());
    f.edit(control_bar_count)->setText("9");
    f.sheet->tabs()->setCurrentIndex(CGraphSettingsDlg::fonts_tab);
    EXPECT_EQ(f.sheet->tabs()->currentIndex(), CGraphSettingsDlg::fonts_tab);
    // Leaving the page with a valid 9 is enough to bring it into the sheet's values, without OK.
    EXPECT_EQ(f.sheet->values().layout.bar_count, 9);
}

// Every field check of a Hebrew sheet speaks Hebrew, as its step message
// does; the English sheet keeps the framework's words.
TEST(settings_sheet, the_field_checks_speak_the_sheets_language)
{
    struct Case {
        int tab;
        int id;
        // Null stands for the overlong title, which is built in the loop and not typed as a
        // literal.
        const char* typed;
        const char* english;
        const char* hebrew;
    };
    const Case cases[] = {
        {CGraphSettingsDlg::layout_tab, control_step, "0", "Please enter a step greater than 0.",
         "הצעד חייב להיות גדול מאפס."},
        {CGraphSettingsDlg::layout_tab, control_min_value, "abc", "Please enter a number.", "נא להזין מספר."},
        {CGraphSettingsDlg::layout_tab, control_line_count, "x", "Please enter an integer.",
         "נא להזין מספר שלם."},
        {CGraphSettingsDlg::layout_tab, control_bar_count, "21", "Please enter an integer between 1 and 20.",
         "נא להזין מספר שלם בין 1 ל־20."},
        {CGraphSettingsDlg::titles_tab, control_main_title, nullptr,
         "Please enter no more than 100 characters.", "נא להזין לא יותר מ־100 תווים."},
    };
    // The same cases run in both languages, so each check must have its text in each of them.
    for (bool hebrew_sheet : {false, true}) {
        for (const Case& c : cases) {
            SheetFixture f(hebrew_sheet ? "Language = Hebrew\n" : "");
            // A page is filled when first chosen, so the tab comes before the typing. Text put in
            // earlier could be overwritten by the filling.
            f.sheet->tabs()->setCurrentIndex(c.tab);
            auto* edit = f.control<QLineEdit>(static_cast<CGraphSettingsDlg::Tab>(c.tab), c.id);
            if (c.typed != nullptr) {
                edit->setText(QString::fromUtf8(c.typed));
            } else {
                // Past the typing limit, as a text put in from elsewhere can be.
                edit->setMaxLength(32767);
                // One character over the limit of 100. QLineEdit cuts what setText gives it to its
                // maximum length, so without the raised limit only 100 characters would arrive and
                // nothing would be refused.
                edit->setText(QString(101, 'm'));
            }
            f.sheet->accept();
            ASSERT_EQ(f.messages.size(), 1u) << c.english;
            QString shown = f.messages[0];
            if (hebrew_sheet) {
                // Kept in an embedding of its own direction (U+202B ... U+202C).
                EXPECT_TRUE(shown.startsWith(QChar(0x202B)) && shown.endsWith(QChar(0x202C))) << c.english;
                // Drops the two direction marks, one at each end, to leave the bare sentence for
                // the comparison.
                shown = shown.mid(1, shown.size() - 2);
            }
            EXPECT_EQ(shown, QString::fromUtf8(hebrew_sheet ? c.hebrew : c.english)) << c.english;
        }
    }
}

TEST(settings_sheet, an_axis_beyond_single_precision_left_as_shown_passes_and_stays)
{
    SheetFixture f;
    // Neither value fits a float: -1e300 would become minus infinity and 1e-300 would become 0.
    // Typed in as new values they would be refused, so they can pass only because the fields were
    // left alone.
    f.shell.chart().axis_min = -1e300;
    f.shell.chart().axis_step = 1e-300;
    // The fixture's own sheet was built before the chart was changed, so a second one is made from
    // the new values.
    CGraphSettingsDlg sheet(&f.shell.frame(), f.shell.chart(), Language::english,
                            [&f](QWidget*, const QString& text) { f.messages.push_back(text); });
    sheet.accept();
    EXPECT_TRUE(f.messages.empty());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    (void)apply_settings(f.shell.chart(), sheet.filled(), sheet.values());
    // Exact equality is meant. A value that had gone through the field's text or through a float
    // would not come back the same.
    EXPECT_EQ(f.shell.chart().axis_min, -1e300);
    EXPECT_EQ(f.shell.chart().axis_step, 1e-300);
}

TEST(settings_sheet, ok_without_changes_leaves_an_axis_that_needs_many_digits)
{
    // Values above a million need more digits than the field shows, and the smallest, 1234567.5,
    // lies just above the minimum set below.
    SheetFixture f("", "a = 1234567.5\nb = 1234600\n");
    // Marks the minimum as not given, so the last check can tell whether an untouched OK turned it
    // into a given one.
    f.shell.chart().min_value_given = 0;
    f.shell.chart().axis_min = 1234567.125;
    f.shell.chart().axis_step = 3.3;
    CGraphSettingsDlg sheet(&f.shell.frame(), f.shell.chart(), Language::english,
                            [&f](QWidget*, const QString& text) { f.messages.push_back(text); });
    auto* min_edit = sheet.page(CGraphSettingsDlg::layout_tab)->control<QLineEdit>(control_min_value);
    // The text has lost 0.025 of 1234567.125. Reading it back into the model would move the axis,
    // although nobody typed anything.
    EXPECT_EQ(min_edit->text(), "1234567.1");
    // Visits each tab, so that the pages are filled and the ones passed through are also left,
    // before OK.
    for (int tab = 0; tab < 4; ++tab)
        sheet.tabs()->setCurrentIndex(tab);
    sheet.accept();
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    // filled() is what the pages were first given and values() is what they hold now. Passing both
    // lets an untouched field be told from a changed one, so the rounded text is not taken for an
    // edit.
    const SettingsRefusals refusals = apply_settings(f.shell.chart(), sheet.filled(), sheet.values());
    EXPECT_FALSE(refusals.min_value_above_data);
    EXPECT_EQ(f.shell.chart().axis_min, 1234567.125);
    EXPECT_EQ(f.shell.chart().axis_step, 3.3);
    EXPECT_EQ(f.shell.chart().min_value_given, 0);
}

TEST(settings_sheet, nothing_reaches_the_model_before_ok_and_cancel_applies_nothing)
{
    SheetFixture f("Main_Title = Sales\n");
    // A copy of the whole chart, compared byte by byte at the end, so that a change to a field the
    // test does not name fails it too.
    const CGraph before = f.shell.chart();
    f.edit(control_min_value)->setText("5");
    f.edit(control_bar_count)->setText("3");
    // Default has to work on the sheet's copy like typing does, so it is pressed between the
    // edits.
    f.control<QPushButton>(CGraphSettingsDlg::layout_tab, control_default)->click();
    f.sheet->tabs()->setCurrentIndex(CGraphSettingsDlg::titles_tab);
    f.control<QLineEdit>(CGraphSettingsDlg::titles_tab, control_main_title)->setText("Other");
    f.sheet->tabs()->setCurrentIndex(CGraphSettingsDlg::legend_tab);
    f.control<QRadioButton>(CGraphSettingsDlg::legend_tab, control_show_both)->click();
    f.control<QCheckBox>(CGraphSettingsDlg::legend_tab, control_pie_values)->click();
    // Leaving the legend page brings its buttons into the sheet's values, which the next lines
    // read.
    f.sheet->tabs()->setCurrentIndex(CGraphSettingsDlg::fonts_tab);
    // Proves that the edits did reach the sheet's copy. Otherwise an unchanged model could just
    // mean that they were lost.
    EXPECT_EQ(f.sheet->values().legend.pie_legend, pie_legend_both);
    EXPECT_EQ(f.sheet->values().titles.titles[0], "Other");
    f.sheet->reject();
    EXPECT_EQ(std::memcmp(&before, &f.shell.chart(), sizeof before), 0);
}

TEST(settings_sheet, the_default_button_refills_the_layout_page)
{
    // The first values, 20 and 95, are the ones sales_data has as its smallest and largest, so 0
    // and 10 are expected again. Each row holds four values here, and the three count fields are
    // expected to show 5.
    SheetFixture f("", "a = 20, 1, 1, 1\nb = 95, 1, 1, 1\n");
    // Both differ from what Default gives, so finding 0 and 10 afterwards shows that the button
    // wrote them.
    f.edit(control_min_value)->setText("7");
    f.edit(control_step)->setText("3");
    f.control<QPushButton>(CGraphSettingsDlg::layout_tab, control_default)->click();
    EXPECT_EQ(f.edit(control_min_value)->text(), "0");
    EXPECT_EQ(f.edit(control_step)->text(), "10");
    for (int id : {control_bar_count, control_bar3d_count, control_line_count})
        EXPECT_EQ(f.edit(id)->text(), "5");
}

TEST(settings_sheet, the_legend_page_shows_the_switches_and_the_legend_choice)
{
    // One switch is declared on and one off, so a page that showed all boxes alike would fail.
    SheetFixture f("Pie_Legend = Percentage\nBar_Values = On\nLine_Values = Off\n");
    f.sheet->tabs()->setCurrentIndex(CGraphSettingsDlg::legend_tab);
    const auto check = [&f](int id) {
        return f.control<QCheckBox>(CGraphSettingsDlg::legend_tab, id)->isChecked();
    };
    const auto radio = [&f](int id) {
        return f.control<QRadioButton>(CGraphSettingsDlg::legend_tab, id)->isChecked();
    };
    EXPECT_TRUE(radio(control_show_percentage));
    EXPECT_FALSE(radio(control_show_values));
    EXPECT_TRUE(check(control_bar_values));
    EXPECT_FALSE(check(control_line_values));
    // One box goes on and another, declared on, goes off, so both directions of the change are
    // read back at OK.
    f.control<QCheckBox>(CGraphSettingsDlg::legend_tab, control_pie3d_values)->setChecked(true);
    f.control<QCheckBox>(CGraphSettingsDlg::legend_tab, control_bar_values)->setChecked(false);
    f.sheet->accept();
    EXPECT_EQ(f.sheet->values().legend.pie3d_values, 1);
    EXPECT_EQ(f.sheet->values().legend.bar_values, 0);
}

TEST(settings_sheet, title_fields_limit_what_is_typed_and_read_right_to_left_in_hebrew)
{
    SheetFixture f("Language = Hebrew\n");
    f.sheet->tabs()->setCurrentIndex(CGraphSettingsDlg::titles_tab);
    struct Case {
        int id;
        int max_length;
        Qt::LayoutDirection reading;
    };
    // 32767 is QLineEdit's own default, so the axis titles carry no limit of their own. They also
    // read left to right although the sheet is Hebrew, while all four fields are aligned to the
    // right.
    const Case cases[] = {
        {control_main_title, 100, Qt::RightToLeft},
        {control_sub_title, 100, Qt::RightToLeft},
        {control_x_title, 32767, Qt::LeftToRight},
        {control_y_title, 32767, Qt::LeftToRight},
    };
    for (const Case& c : cases) {
        auto* edit = f.control<QLineEdit>(CGraphSettingsDlg::titles_tab, c.id);
        EXPECT_EQ(edit->maxLength(), c.max_length) << c.id;
        EXPECT_EQ(edit->layoutDirection(), c.reading) << c.id;
        // Tested with & because an alignment can hold a vertical flag besides the horizontal one.
        EXPECT_TRUE(edit->alignment() & Qt::AlignRight) << c.id;
    }
    // The number fields stay left to right and left-aligned.
    EXPECT_TRUE(f.edit(control_step)->alignment() & Qt::AlignLeft);
    EXPECT_EQ(f.edit(control_step)->layoutDirection(), Qt::LeftToRight);
    // A Hebrew title comes and goes in code page 1255.
    f.control<QLineEdit>(CGraphSettingsDlg::titles_tab, control_main_title)
        ->setText(QString::fromUtf8("מכירות"));
    f.sheet->accept();
    // One byte for each of the six letters. The same word in UTF-8 would take twelve, so a wrong
    // encoding cannot pass.
    EXPECT_EQ(f.sheet->values().titles.titles[0], "\xEE\xEB\xE9\xF8\xE5\xFA");
}

TEST(settings_sheet, hebrew_check_boxes_put_their_text_at_the_right)
{
    SheetFixture f("Language = Hebrew\n");
    const auto box = [&f](int id) { return f.control<QCheckBox>(CGraphSettingsDlg::legend_tab, id); };
    // These two are ordinary check boxes turned by their layout direction, whereas the boxes in
    // the next loop must be of the special class. The casts tell the two ways apart.
    for (int id : {control_bar_values, control_pie_values}) {
        EXPECT_EQ(box(id)->layoutDirection(), Qt::RightToLeft) << id;
        EXPECT_EQ(dynamic_cast<RightTextCheckBox*>(box(id)), nullptr) << id;
    }
    for (int id : {control_bar3d_values, control_pie3d_values, control_line_values})
        EXPECT_NE(dynamic_cast<RightTextCheckBox*>(box(id)), nullptr) << id;
    EXPECT_NE(dynamic_cast<RightTextRadioButton*>(
                  f.control<QRadioButton>(CGraphSettingsDlg::legend_tab, control_show_values)),
              nullptr);
}

TEST(font_families, are_scalable_sorted_and_one_entry_each)
{
    const QStringList families = scalable_font_families();
    // The loops below would pass on an empty list without checking anything, so an empty list ends
    // the test here.
    ASSERT_FALSE(families.isEmpty());
    // These families have to be installed where the tests run.
    EXPECT_TRUE(families.contains("Liberation Sans"));
    EXPECT_TRUE(families.contains("David CLM"));
    // Strictly less, ignoring case, covers two rules at once: the list is sorted, and no name
    // appears twice, not even in another case.
    for (int i = 1; i < families.size(); ++i)
        EXPECT_LT(families[i - 1].compare(families[i], Qt::CaseInsensitive), 0) << families[i].toStdString();
    for (const QString& family : families) {
        EXPECT_TRUE(QFontDatabase::isScalable(family)) << family.toStdString();
        EXPECT_LE(family.size(), 31);
    }
}

// Qt lists "Nimbus Sans [UKWN]", "Nimbus Sans [URW ]", "Nimbus Sans [urw]"
// (fonts-urw-base35) and "Keter YG [YG  ]", "Keter YG [YGNT]" (culmus), and
// the aliases "Sans Serif", "Serif" and "Monospace" beside the families.
TEST(font_families, hold_each_family_once_by_its_own_name_and_no_alias)
{
    const QStringList families = scalable_font_families();
    // A bracket would be the foundry part that Qt adds to tell families of the same name apart.
    for (const QString& family : families)
        EXPECT_FALSE(family.contains(QLatin1Char('['))) << family.toStdString();
    // Exactly one: zero would mean the family was dropped with its bracketed forms, and more would
    // mean they were not merged.
    EXPECT_EQ(families.count(QStringLiteral("Nimbus Sans")), 1);
    EXPECT_EQ(families.count(QStringLiteral("Keter YG")), 1);
    for (const char* alias : {"Sans Serif", "Serif", "Monospace"})
        EXPECT_FALSE(families.contains(QString::fromLatin1(alias), Qt::CaseInsensitive)) << alias;
}

TEST(font_families, the_selection_rule_tries_the_face_then_the_default_by_prefix)
{
    // A fixed list, so the rule is tested apart from the installed fonts. "DejaVu Sans" also
    // begins the entry after it, which lets a case check that the earlier one wins.
    const QStringList entries = {"David CLM", "DejaVu Sans", "DejaVu Sans Mono", "Liberation Mono",
                                 "Miriam CLM"};
    struct Case {
        const char* face;
        const char* default_face;
        int selected;
    };
    // An entry matches when it begins with the face, in any case: "Liberation" finds entry 3.
    // "Arial" matches nothing, so the default "Miriam" is tried and finds 4; with "Times New
    // Roman" both miss and the answer is -1. "David Transparent" is longer than what "David CLM"
    // shares with it, so entry 0 comes from the default "David".
    const Case cases[] = {
        {"DejaVu Sans", "Arial", 1},       {"dejavu sans mono", "Arial", 2}, {"Liberation", "Arial", 3},
        {"Miriam", "Narkisim", 4},         {"Arial", "Miriam", 4},           {"Arial", "Times New Roman", -1},
        {"David Transparent", "David", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(select_face_entry(entries, c.face, c.default_face), c.selected) << c.face;
}

TEST(settings_sheet, the_fonts_page_selects_installed_faces_and_keeps_missing_ones)
{
    // Sub title and legend name the same missing face but have different defaults, so one ends
    // without a selection and the other with one.
    SheetFixture f("Language = Hebrew\nMain_Title_Font = DejaVu Serif\nSub_Title_Font = Nowhere Face\n"
                   "Legend_Font = Nowhere Face\nGraph_Font = Liberation Mono\n");
    f.sheet->tabs()->setCurrentIndex(CGraphSettingsDlg::fonts_tab);
    const auto combo = [&f](int id) { return f.control<QComboBox>(CGraphSettingsDlg::fonts_tab, id); };
    // The missing faces are not added to the list: it holds the installed families and nothing
    // else.
    EXPECT_EQ(combo(control_main_title_font)->count(), scalable_font_families().size());
    EXPECT_EQ(combo(control_main_title_font)->currentText(), "DejaVu Serif");
    // Sub title: the Hebrew default "David Transparent" is not installed.
    EXPECT_EQ(combo(control_sub_title_font)->currentIndex(), -1);
    // Legend: the Hebrew default "Miriam" begins "Miriam CLM".
    EXPECT_EQ(combo(control_legend_font)->currentText(), "Miriam CLM");
    EXPECT_EQ(combo(control_graph_font)->currentText(), "Liberation Mono");
    f.sheet->accept();
    const FontValues& faces = f.sheet->values().fonts;
    EXPECT_EQ(faces.faces[0], "DejaVu Serif");
    // With nothing selected the script's own name is kept, so OK does not lose a font that this
    // machine lacks. The legend did get a selection, through its default, and so its missing name
    // gives way to "Miriam CLM".
    EXPECT_EQ(faces.faces[1], "Nowhere Face");
    EXPECT_EQ(faces.faces[2], "Miriam CLM");
    EXPECT_EQ(faces.faces[3], "Liberation Mono");
}

// Every face the same installed family, as a script names it.
std::string faces_named(const char* face)
{
    // A title is declared as well, so that the images compared have text for the title font to act
    // on.
    std::string declarations = "Main_Title = Sales\n";
    for (const char* key : {"Main_Title_Font", "Sub_Title_Font", "Legend_Font", "Graph_Font"})
        declarations += std::string(key) + " = " + face + "\n";
    return declarations;
}

TEST(settings_sheet, ok_without_changes_keeps_installed_faces_and_the_chart_as_they_were)
{
    // The first two are families Qt lists with a foundry in brackets. The last is written in lower
    // case, unlike the installed name, to show that the script's spelling survives.
    for (const char* face : {"Nimbus Sans", "Keter YG", "DejaVu Sans", "liberation serif"}) {
        SCOPED_TRACE(face);
        SheetFixture f(faces_named(face));
        const QImage before =
            render_offscreen(f.shell.document().shown_chart(), 1150, 600, SizeRule::as_requested).image;
        // The saved text catches what the image cannot: a face rewritten as "Liberation Serif"
        // would draw the same but save differently.
        const std::string saved_before =
            script_text(f.shell.chart(), f.shell.document().script_run(), f.shell.document().chart_type());
        f.sheet->tabs()->setCurrentIndex(CGraphSettingsDlg::fonts_tab);
        // Compared in lower case, because the box shows the installed spelling and the script may
        // have another.
        for (int id :
             {control_main_title_font, control_sub_title_font, control_legend_font, control_graph_font})
            EXPECT_EQ(f.control<QComboBox>(CGraphSettingsDlg::fonts_tab, id)->currentText().toLower(),
                      QString::fromLatin1(face).toLower())
                << id;
        f.sheet->accept();
        ASSERT_EQ(f.sheet->result(), QDialog::Accepted);
        (void)apply_settings(f.shell.chart(), f.sheet->filled(), f.sheet->values());
        EXPECT_EQ(
            script_text(f.shell.chart(), f.shell.document().script_run(), f.shell.document().chart_type()),
            saved_before);
        const QImage after =
            render_offscreen(f.shell.document().shown_chart(), 1150, 600, SizeRule::as_requested).image;
        // Two null images compare equal, so a rendering that failed both times would otherwise
        // pass.
        ASSERT_FALSE(before.isNull());
        EXPECT_TRUE(after == before);
    }
}

TEST(settings_sheet, without_a_display_the_command_does_nothing)
{
    // The plain shell is used because SheetFixture would itself create the dialog that the loop
    // below must not find.
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("", sales_data)));
    const CGraph before = shell.chart();
    // Graph > Settings... and the right-button menu send this command.
    EXPECT_TRUE(send_command(&shell.frame(), cmd_settings));
    // topLevelWidgets() also lists hidden windows, so a sheet that was created but not shown would
    // be found too.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<QDialog*>(window), nullptr);
    EXPECT_EQ(std::memcmp(&before, &shell.chart(), sizeof before), 0);
}

namespace {

// Counts the paintings of one widget.
class PaintCount : public QObject {
public:
    // The filter sees each event before the widget does. The counter does not own the widget, and
    // Qt drops the filter when the counter is destroyed.
    explicit PaintCount(QWidget* watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False passes the event on, so the widget still paints as usual while it is counted.
        return false;
    }
    int count = 0;
};

} // namespace

// With both axis boxes due, each comes up while the chart shows as it was:
// the titles are not yet changed and the view is not drawn again until the
// boxes are gone.
TEST(settings_sheet, ok_shows_both_axis_boxes_before_the_titles_change_and_the_chart_is_redrawn)
{
    SheetFixture f("Main_Title = Old\n");
    f.sheet->hide();
    QWidget* view = f.shell.frame().view();
    // Finishes paintings still pending from the start and from hiding the sheet, so that the count
    // begins at zero with nothing outstanding.
    ShellFixture::settle();
    const SettingsValues filled = f.sheet->filled();
    SettingsValues page = filled;
    // 50 is above the smallest value, 20, and ten steps of 0.5 from there reach only 55. Each of
    // the two numbers is thus refused on its own ground.
    page.layout = {50, 0.5f, 3, 4, 5}; // above the smallest value; ten steps stay below 95
    page.titles.titles[0] = "New";
    PaintCount paints(view);
    // What was true at the moment a box came up. The title is copied into a string, because the
    // chart's own text changes once the boxes are done.
    struct Box {
        SettingsRefusal refusal;
        std::string main_title;
        int paints;
    };
    std::vector<Box> boxes;
    apply_sheet(f.shell.chart(), &f.shell.frame(), view, filled, page, Language::english,
                [&](QWidget* owner, SettingsRefusal refusal, Language) {
                    EXPECT_EQ(owner, &f.shell.frame());
                    // What a box's own event loop would let happen meanwhile.
                    ShellFixture::settle();
                    boxes.push_back({refusal, f.shell.chart().main_title, paints.count});
                });
    // Fatal because the next lines read both entries. Their order matters too: the minimum is
    // reported before the step.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].refusal, SettingsRefusal::min_value_above_data);
    EXPECT_EQ(boxes[1].refusal, SettingsRefusal::step_too_small);
    for (const Box& box : boxes) {
        EXPECT_EQ(box.main_title, "Old");
        EXPECT_EQ(box.paints, 0);
    }
    // A repaint is only posted by the update and runs when events are processed, so the view is
    // counted after this.
    ShellFixture::settle();
    EXPECT_STREQ(f.shell.chart().main_title, "New");
    EXPECT_GT(paints.count, 0);
}

// OK and Cancel stand as Qt's own dialogs put them in the sheet's language:
// mirrored in Hebrew, OK at the right.
TEST(settings_sheet, ok_and_cancel_stand_in_the_order_of_the_sheets_language)
{
    for (bool hebrew_sheet : {false, true}) {
        SheetFixture f(hebrew_sheet ? "Language = Hebrew\n" : "");
        auto* buttons = f.sheet->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        const int ok = buttons->button(QDialogButtonBox::Ok)->x();
        const int cancel = buttons->button(QDialogButtonBox::Cancel)->x();
        // The order of the buttons depends on the style in use, so Qt's own box, with the same
        // buttons and direction, gives the expected order in place of a fixed one.
        QDialogButtonBox qt_own(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        qt_own.setLayoutDirection(hebrew_sheet ? Qt::RightToLeft : Qt::LeftToRight);
        qt_own.resize(buttons->size());
        // Positions are settled only once the box has been shown and laid out, so x() is read
        // after this and the events that follow.
        qt_own.show();
        ShellFixture::settle();
        EXPECT_EQ(ok < cancel,
                  qt_own.button(QDialogButtonBox::Ok)->x() < qt_own.button(QDialogButtonBox::Cancel)->x())
            << hebrew_sheet;
        // The comparison alone would pass if neither box were mirrored, so Hebrew also gets a
        // fixed expectation.
        if (hebrew_sheet) {
            EXPECT_GT(ok, cancel);
        }
    }
}
