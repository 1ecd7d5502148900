/*
 * Steps the count down from 8, given for two series or fewer, to 4.
 */
#include "model/values_in_view.h"

int values_in_view_for(int series_count)
{
    if (series_count >= 5)
        return 4;
    if (series_count == 4)
        return 5;
    if (series_count == 3)
        return 6;
    return 8;
}
