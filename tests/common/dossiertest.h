// SPDX-License-Identifier: MPL-2.0
// A window test's own world: a fresh temporary folder as working folder (where the lists are
// looked for) and as home (under which the crossword is saved), both put back afterwards.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

namespace verbarium {

class TDossierDeTest {
public:
    TDossierDeTest() : m_ancienDossier(QDir::currentPath()), m_ancienHome(qgetenv("HOME")) {
        QDir::setCurrent(m_dossier.path());
        qputenv("HOME", m_dossier.path().toUtf8());
    }
    ~TDossierDeTest() {
        qputenv("HOME", m_ancienHome);
        QDir::setCurrent(m_ancienDossier);
    }
    TDossierDeTest(const TDossierDeTest&) = delete;
    TDossierDeTest& operator=(const TDossierDeTest&) = delete;

    bool EstPret() const {
        return m_dossier.isValid() && QDir::currentPath() == QDir(m_dossier.path()).canonicalPath();
    }
    QString Chemin() const { return m_dossier.path(); }

private:
    QTemporaryDir m_dossier;
    QString m_ancienDossier;
    QByteArray m_ancienHome;
};

}  // namespace verbarium
