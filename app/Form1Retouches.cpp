// SPDX-License-Identifier: MPL-2.0
// The grid's black squares and letters as constructors place them: the symmetry "Case noire"
// and "Case blanche" follow, the shipped templates, the letters erased with the black squares
// kept.
#include <QActionGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <utility>

#include "app/Form1.h"
#include "core/modeles.h"
#include "lcl/controles.h"
#include "lcl/stringgrid.h"

namespace verbarium {

void TForm1::CompleteMenuRetouches(QMenu* Menu) {
    Menu->addAction(QStringLiteral("Effacer les lettres"), this, &TForm1::EffacerLettresClick);
    // The black squares' symmetry and the templates in one submenu: the grid menu stays short.
    QMenu* Symetrie = Menu->addMenu(QStringLiteral("Cases noires"));
    Symetrie->setObjectName(QStringLiteral("MenuSymetrie"));
    auto* Groupe = new QActionGroup(Symetrie);
    constexpr std::array<std::pair<const char*, TSymetrie>, 5> Choix{{{"Sans symétrie", TSymetrie::Aucune},
                                                                      {"Symétrie centrale", TSymetrie::Centrale},
                                                                      {"Symétrie horizontale", TSymetrie::Horizontale},
                                                                      {"Symétrie verticale", TSymetrie::Verticale},
                                                                      {"Symétrie double", TSymetrie::Double}}};
    for (const auto& [Texte, S] : Choix) {
        QAction* A = Symetrie->addAction(QString::fromUtf8(Texte));
        A->setCheckable(true);
        A->setChecked(S == SymetrieCasesNoires);
        Groupe->addAction(A);
        connect(A, &QAction::triggered, this, [this, S_ = S] { FixeSymetrie(S_); });
    }
    Symetrie->addSeparator();
    Symetrie->addAction(QStringLiteral("Modèles…"), this, &TForm1::ModelesClick);
}

void TForm1::FixeSymetrie(TSymetrie Symetrie) {
    SymetrieCasesNoires = Symetrie;
    SauveReglages();
}

void TForm1::EffacerLettresClick() {
    StringGridMotsCroises->CommitEdit();
    m_document->EffaceLettres();
}

void TForm1::ModelesClick() {
    if (DialogueModeles != nullptr) return;
    const TLectureModeles Lecture = LitModeles(CheminModeles(m_optionsChargement.DossierProgramme));
    if (Lecture.Modeles.empty()) {
        ShowMessage(this, QStringLiteral("Aucun modèle de grille n'a pu être lu."));
        return;
    }
    auto* Dialogue = new QDialog(this);
    Dialogue->setObjectName(QStringLiteral("DialogueModeles"));
    Dialogue->setWindowTitle(QStringLiteral("Modèles de grilles"));
    Dialogue->setAttribute(Qt::WA_DeleteOnClose);
    auto* Liste = new QListWidget(Dialogue);
    Liste->setObjectName(QStringLiteral("ListeModeles"));
    for (const TModele& M : Lecture.Modeles) Liste->addItem(QString::fromStdString(M.Nom));
    Liste->setCurrentRow(0);
    auto* Boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Dialogue);
    auto* Disposition = new QVBoxLayout(Dialogue);
    Disposition->addWidget(new QLabel(QStringLiteral("La grille choisie remplace la grille en cours, gardée dans "
                                                     "« Grilles précédentes »."),
                                      Dialogue));
    Disposition->addWidget(Liste);
    Disposition->addWidget(Boutons);
    auto Modeles = std::make_shared<std::vector<TModele>>(Lecture.Modeles);
    const auto Choisit = [this, Dialogue, Liste, Modeles] {
        const int Ligne = Liste->currentRow();
        if (Ligne < 0 || Ligne >= static_cast<int>(Modeles->size())) return;
        const TModele& M = (*Modeles)[static_cast<std::size_t>(Ligne)];
        StringGridMotsCroises->CommitEdit();
        GardePrecedente();
        m_document->Remplace({M.Grille, {}}, QStringLiteral("Modèle"));
        FixeDocument({}, std::nullopt);
        FixeSymetrie(M.Symetrie);
        Dialogue->accept();
    };
    connect(Boutons, &QDialogButtonBox::accepted, Dialogue, Choisit);
    connect(Liste, &QListWidget::itemActivated, Dialogue, Choisit);
    connect(Boutons, &QDialogButtonBox::rejected, Dialogue, &QDialog::reject);
    connect(Dialogue, &QObject::destroyed, this, [this] { DialogueModeles = nullptr; });
    DialogueModeles = Dialogue;
    Dialogue->open();
}

}  // namespace verbarium
