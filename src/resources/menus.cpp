// Finding a menu resource by id.
#include "resources/find_by_id.h"
#include "resources/menu_tables.h"

namespace {

const MenuResource* const menus[] = {&english_menu_bar, &english_popup, &hebrew_menu_bar, &hebrew_popup};

} // namespace

const MenuResource* find_menu(int id)
{
    return find_by_id(menus, id);
}
