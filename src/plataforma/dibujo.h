// A printed form as one drawing: texts, boxes, lines and bar codes placed in layout units
// (1/1440 inch) on a sheet of a fixed size. The window paints it, the printer prints it and the
// PDF writer writes it, each through `Pintar`, so screen, paper and PDF can never disagree.
//
// Texts are set in fonts sized in units (a point is 20 units), so a drawing scales as a whole
// with the painter: at any zoom or printer resolution every text keeps its place in its box.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

namespace zeda {

//! Layout units per inch, and per point of a font.
inline constexpr double kUnidadesPorPulgada = 1440;
inline constexpr double kUnidadesPorPunto = 20;

struct ElementoDibujo {
  enum class Tipo {
    Texto,     //!< a caption or a value, in its box
    Recuadro,  //!< the outline of its box
    Linea,     //!< from the box's top-left corner to its bottom-right one
    Barras,    //!< an ITF bar code from the bar-code text in `texto`, digits under the bars
  };
  Tipo tipo = Tipo::Texto;
  //! The design's control name of a value ("NE", "LINEA_3"); empty for a fixed caption.
  QString nombre;
  QString texto;
  QRectF caja;  //!< in units
  QFont fuente;
  QColor color = Qt::black;
  Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
  bool ajustar = false;  //!< the text breaks into lines at blanks to fit the box's width
};

class Dibujo {
 public:
  explicit Dibujo(QSizeF tamano = {}) : tamano_(tamano) {}

  //! The sheet's size, in units.
  QSizeF Tamano() const { return tamano_; }

  //! A text in a box of units, broken into lines at blanks when `ajustar`. Nothing of it is
  //! ever cut: a box lower than a line of its font grows to one line, about its centre, so
  //! accents, descenders and underscores are whole; a line wider than its box is set in a
  //! smaller size of its font.
  ElementoDibujo& Texto(const QString& nombre, const QString& texto, const QRectF& caja,
                        const QFont& fuente,
                        Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter,
                        bool ajustar = false);
  void Recuadro(const QRectF& caja);
  void Linea(QPointF desde, QPointF hasta);
  void Barras(const QString& nombre, const QString& texto, const QRectF& caja);

  const std::vector<ElementoDibujo>& Elementos() const { return elementos_; }
  //! The element of a control name; nullptr when the drawing has none.
  const ElementoDibujo* Buscar(const QString& nombre) const;

  //! Paints the drawing with the painter's coordinates in units.
  void Pintar(QPainter& pintor) const;

 private:
  QSizeF tamano_;
  std::vector<ElementoDibujo> elementos_;
};

//! A font of the forms: its family at a size in points, sized in units.
QFont FuenteDibujo(const QString& familia, double puntos, bool negrita = false);

//! Height of a line of a font sized in units, in units.
double AltoLinea(const QFont& fuente);

}  // namespace zeda
