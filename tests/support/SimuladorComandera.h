#pragma once
// An ESC/POS ticket printer for the tests, reading what a program sent to it: the print mode
// (ESC ! n: double width with bit 0x20), the alignment (ESC a n: 0 left, 1 centre, 2 right),
// carriage returns, printed lines (text up to a line feed, Windows-1252) and cuts (GS V n).
// Any other byte below 0x20 or an unknown command is recorded as an error.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qxtest {

class SimuladorComandera {
 public:
  enum class Alineacion { Izquierda, Centro, Derecha };
  struct Linea {
    QString texto;
    bool dobleAncho = false;
    Alineacion alineacion = Alineacion::Izquierda;
    int cortesAntes = 0;  // cuts before this line
  };

  explicit SimuladorComandera(const QByteArray& bytes);

  const QList<Linea>& Lineas() const { return lineas_; }
  // The texts of the lines, blank lines included.
  QStringList Textos() const;
  // The texts of the non-blank lines.
  QStringList TextosImpresos() const;
  int Cortes() const { return cortes_; }
  // Bytes after the last cut (none when the ticket ends on its cut).
  int BytesTrasCorte() const { return trasCorte_; }
  const QStringList& Errores() const { return errores_; }

 private:
  QList<Linea> lineas_;
  int cortes_ = 0;
  int trasCorte_ = 0;
  QStringList errores_;
};

}  // namespace qxtest
