// Finding a menu resource by id.
#include "resources/menu_tables.h"

const MenuResource* find_menu(int id)
{
    for (const MenuResource* menu : {&english_menu_bar, &english_popup, &hebrew_menu_bar, &hebrew_popup}) {
        if (menu->id == id) {
            return menu;
        }
    }
    return nullptr;
}
