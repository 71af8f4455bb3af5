// SPDX-License-Identifier: MPL-2.0
// Plain controls of the stand-in layer.
#include "lcl/controles.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleOptionGroupBox>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace verbarium {

QColor CouleurFaceBouton() { return QApplication::palette().color(QPalette::Button); }

void SetCouleurFond(QWidget* Controle, const QColor& Couleur) {
    QPalette Palette = Controle->palette();
    Palette.setColor(QPalette::Window, Couleur);
    Palette.setColor(QPalette::Base, Couleur);
    Controle->setPalette(Palette);
    Controle->setAutoFillBackground(true);
}

TLabel::TLabel(QWidget* Parent, const QString& Nom, const QString& Caption) : QLabel(Caption, Parent) {
    setObjectName(Nom);
}

void TLabel::SetBounds(int Left, int Top, int Width, int Height) {
    setGeometry(Left, Top, qMax(Width, sizeHint().width()), Height);
}

TLabeledEdit::TLabeledEdit(QWidget* Parent, const QString& Nom, const QString& Label)
    : QLineEdit(Parent), m_label(new QLabel(Label, Parent)) {
    setObjectName(Nom);
    m_label->setObjectName(Nom + QStringLiteral("Label"));
    m_label->setBuddy(this);
    setAccessibleName(Label);
    PlaceLabel();
}

void TLabeledEdit::SetBounds(int Left, int Top, int Width, int Height) {
    setGeometry(Left, Top, Width, Height);
    PlaceLabel();
}

void TLabeledEdit::SetReadOnly(bool LectureSeule) { setReadOnly(LectureSeule); }

void TLabeledEdit::moveEvent(QMoveEvent* Event) {
    QLineEdit::moveEvent(Event);
    PlaceLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent* Event) {
    QLineEdit::resizeEvent(Event);
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel() {
    if (!m_label) return;
    m_label->setGeometry(x(), y() - EspaceLabel - HauteurLabel, m_label->sizeHint().width(), HauteurLabel);
}

namespace {

// Gives every item of a list's popup the same fixed height.
class TDelegueHauteur : public QStyledItemDelegate {
public:
    TDelegueHauteur(int Hauteur, QObject* Parent) : QStyledItemDelegate(Parent), m_hauteur(Hauteur) {}
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        return {QStyledItemDelegate::sizeHint(Option, Index).width(), m_hauteur};
    }

private:
    int m_hauteur;
};

}  // namespace

TComboBox::TComboBox(QWidget* Parent, const QString& Nom) : QComboBox(Parent) {
    setObjectName(Nom);
    setEditable(false);
    // activated is the user's choice only; currentIndexChanged would also follow the program.
    connect(this, &QComboBox::activated, this, &TComboBox::OnChange);
    // The wheel must not give the list the focus it then needs to act (see wheelEvent).
    setFocusPolicy(Qt::StrongFocus);
}

// A wheel turned while the pointer merely passes over the list chooses nothing: only a list
// the user has given the focus to follows the wheel.
void TComboBox::wheelEvent(QWheelEvent* Event) {
    if (!hasFocus()) {
        Event->ignore();
        return;
    }
    QComboBox::wheelEvent(Event);
}

void TComboBox::SetBounds(int Left, int Top, int Width, int Height) { setGeometry(Left, Top, Width, Height); }

void TComboBox::SetItemHeight(int Hauteur) { setItemDelegate(new TDelegueHauteur(Hauteur, this)); }

TButton::TButton(QWidget* Parent, const QString& Nom, const QString& Caption) : QPushButton(Caption, Parent) {
    setObjectName(Nom);
    setAccessibleName(Caption);
    setAutoDefault(false);
}

void TButton::SetBounds(int Left, int Top, int Width, int Height) { setGeometry(Left, Top, Width, Height); }

TGroupBox::TGroupBox(QWidget* Parent, const QString& Nom, const QString& Caption)
    : QGroupBox(Caption, Parent), m_client(new QWidget(this)) {
    setObjectName(Nom);
    m_client->setObjectName(Nom + QStringLiteral("Client"));
    PlaceClient();
}

void TGroupBox::SetBounds(int Left, int Top, int Width, int Height) {
    setGeometry(Left, Top, Width, Height);
    PlaceClient();
}

void TGroupBox::SetClientSize(int Width, int Height) {
    m_tailleClient = QSize(Width, Height);
    PlaceClient();
}

void TGroupBox::resizeEvent(QResizeEvent* Event) {
    QGroupBox::resizeEvent(Event);
    PlaceClient();
}

void TGroupBox::PlaceClient() {
    if (m_tailleClient.isValid()) {
        const int Bord = qMax(0, (width() - m_tailleClient.width()) / 2);
        m_client->setGeometry(Bord, height() - m_tailleClient.height() - Bord, m_tailleClient.width(),
                              m_tailleClient.height());
        return;
    }
    QStyleOptionGroupBox Option;
    initStyleOption(&Option);
    m_client->setGeometry(style()->subControlRect(QStyle::CC_GroupBox, &Option, QStyle::SC_GroupBoxContents, this));
}

TStaticText::TStaticText(QWidget* Parent, const QString& Nom, const QString& Caption) : QLabel(Caption, Parent) {
    setObjectName(Nom);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void TStaticText::SetBounds(int Left, int Top, int Width, int Height) { setGeometry(Left, Top, Width, Height); }

void ShowMessage(QWidget* Parent, const QString& Texte) {
    QWidget* Fenetre = Parent ? Parent->window() : nullptr;
    // The window's title without its unsaved-changes mark.
    QString Titre = Fenetre ? Fenetre->windowTitle().remove(QStringLiteral("[*]")) : QApplication::applicationName();
    QMessageBox Boite(QMessageBox::NoIcon, Titre, Texte, QMessageBox::Ok, Fenetre);
    Boite.setObjectName(QStringLiteral("MessageBox"));
    Boite.exec();
}

}  // namespace verbarium
