// Qt's own remarks that say nothing to a user of this program: the
// offscreen platform's note that it cannot pass size hints on, and the
// missing runtime folder of a session without a desktop. Everything else Qt
// reports still goes to standard error.
#pragma once

void quiet_platform_remarks();
