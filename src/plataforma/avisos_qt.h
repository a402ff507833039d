// What Qt prints on the error output that says nothing to a user of these programs.
#pragma once

namespace zeda {

//! From now on, Qt's "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ..." (printed under
//! `su`, cron or a service, where no session sets the variable; Qt then uses a private folder of
//! its own, which is all the programs need) is not printed; every other message of Qt is, as
//! before.
void CallarAvisosDeSesion();

}  // namespace zeda
