/*
 * Supplies the print steps for a one-page chart and tells the host while a print is pending.
 */
#include "shell/printing/view_print_steps.h"

#include "output/print/print_chart.h"

bool ViewPrintSteps::on_prepare_printing(CPrintInfo& info)
{
    info.preview_pages = 1;
    info.min_page = 1;
    info.max_page = 1;
    // Set before the preparation, so the time a dialog stays open counts as well.
    host_.set_print_pending(true);
    const bool go_on = !info.standard_preparation || info.standard_preparation(info);
    if (!go_on)
        host_.set_print_pending(false); // nothing will print: nobody may wait for it
    return go_on;
}

void ViewPrintSteps::on_begin_printing(QPainter&, CPrintInfo&)
{
}

void ViewPrintSteps::on_print(QPainter& painter, QSize page_size, CPrintInfo&)
{
    // Asked for at each drawing, so a repainted preview takes the chart the host gives then.
    draw_chart_on_page(host_.shown_chart(), painter, page_size);
}

void ViewPrintSteps::on_end_printing(CPrintInfo&)
{
    host_.set_print_pending(false);
}
