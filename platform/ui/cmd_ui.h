#pragma once
// A command-update record: a handler says whether its menu item is enabled and checked.

#include "platform/ui/types.h"

class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    void Enable(BOOL enable = TRUE) { m_bEnabled = enable != FALSE; }
    void SetCheck(int check = 1) { m_nCheck = check; }

    const UINT m_nID;
    bool m_bEnabled = true;
    int m_nCheck = 0;
};
