// How many data lines the axis charts show at once when nothing says: fewer
// the more series stand side by side in each group. The reader takes it for
// a script that gives no count, the settings sheet's Default button offers it.
#pragma once

int values_in_view_for(int series_count);
