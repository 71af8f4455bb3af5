// SPDX-License-Identifier: MPL-2.0
// What the random users pick from a context menu.
#pragma once

#include <QAction>
#include <QList>
#include <QMenu>

namespace verbarium {

// Every entry a user can choose: the enabled ones, those of its submenus included.
inline QList<QAction*> EntreesChoisissables(const QMenu& Menu) {
    QList<QAction*> Entrees;
    for (QAction* A : Menu.actions()) {
        if (A->menu() != nullptr)
            Entrees += A->menu()->actions();
        else if (!A->isSeparator() && A->isEnabled())
            Entrees << A;
    }
    return Entrees;
}

}  // namespace verbarium
