// SPDX-License-Identifier: MPL-2.0
// Plain controls of the stand-in layer: labels, labelled edits, lists, buttons, group boxes,
// static text and the one-button message box, each named by its objectName.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>

namespace verbarium {

// The colour of button faces, used as background of read-only fields.
QColor CouleurFaceBouton();
// Paints the widget's background (and its text base) in the given colour.
void SetCouleurFond(QWidget* Controle, const QColor& Couleur);

// A label sized to its text: the given width is a minimum, never a clip.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget* Parent, const QString& Nom, const QString& Caption);
    void SetBounds(int Left, int Top, int Width, int Height);
};

// A one-line edit whose label sits above it (16 px high, 3 px above, left-aligned),
// with an integer tag. Its accessible name is the label's text.
class TLabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int HauteurLabel = 16;
    static constexpr int EspaceLabel = 3;

    TLabeledEdit(QWidget* Parent, const QString& Nom, const QString& Label);
    void SetBounds(int Left, int Top, int Width, int Height);

    QLabel* EditLabel() const { return m_label; }
    int Tag() const { return m_tag; }
    void SetTag(int Tag) { m_tag = Tag; }
    // The user can still select and copy a read-only field's text.
    void SetReadOnly(bool LectureSeule);

protected:
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PlaceLabel();

    QPointer<QLabel> m_label;
    int m_tag = 0;
};

// A drop-down list without typing. OnChange fires only when the user chooses an item,
// never when the program sets ItemIndex.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    TComboBox(QWidget* Parent, const QString& Nom);
    void SetBounds(int Left, int Top, int Width, int Height);

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int Index) { setCurrentIndex(Index); }
    // Height of each item of the opened list.
    void SetItemHeight(int Hauteur);

signals:
    void OnChange();

protected:
    void wheelEvent(QWheelEvent* Event) override;
};

class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* Parent, const QString& Nom, const QString& Caption);
    void SetBounds(int Left, int Top, int Width, int Height);
};

// A captioned frame. Its children go in Client(), whose origin is the frame's client area,
// so that their places are given relative to that area.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TGroupBox(QWidget* Parent, const QString& Nom, const QString& Caption);
    void SetBounds(int Left, int Top, int Width, int Height);
    // A fixed client area, with equal borders left, right and below, the rest above for the
    // caption. Without it the style decides.
    void SetClientSize(int Width, int Height);
    QWidget* Client() const { return m_client; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PlaceClient();

    QWidget* m_client;
    QSize m_tailleClient;
};

// A fixed-size text, left and top aligned, not a tab stop.
class TStaticText : public QLabel {
    Q_OBJECT
public:
    TStaticText(QWidget* Parent, const QString& Nom, const QString& Caption);
    void SetBounds(int Left, int Top, int Width, int Height);
};

// A modal message box with one OK button; returns when the user closes it.
void ShowMessage(QWidget* Parent, const QString& Texte);

}  // namespace verbarium
