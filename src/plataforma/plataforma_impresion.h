// The printers of the platform: which exist, which one the system prints to by default, and a
// printer object for one of them. The desktop program uses the system's printers (CUPS, through
// Qt Print Support); tests put printers of their own in place.
#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>

namespace zeda {

class PlataformaImpresion {
 public:
  virtual ~PlataformaImpresion() = default;
  //! Device names of the installed printers, in the platform's order.
  virtual QStringList Impresoras() const = 0;
  //! Device name of the system's default printer; "" when there is none.
  virtual QString Predeterminada() const = 0;
  //! A printer object for the device of that name.
  virtual std::unique_ptr<QPrinter> Abrir(const QString& nombre) const = 0;
};

//! The system's printers.
class PlataformaDelSistema : public PlataformaImpresion {
 public:
  QStringList Impresoras() const override;
  QString Predeterminada() const override;
  std::unique_ptr<QPrinter> Abrir(const QString& nombre) const override;
};

}  // namespace zeda
