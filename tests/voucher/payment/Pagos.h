#pragma once
// What the tests of the payment side of the totals dialog share: a database of the schema with
// the payment media on either engine, opened as the session's main connection, and the dialog
// with its payment grid laid out and the voucher's total in "Comprobantes".
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <memory>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/payment/Totales.h"
#include "support/VentanasPagoFalsas.h"
#include "voucher/payment/ModMediosDePago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace pagostest {

using MP = ModMediosDePago::ColMP;

using totalestest::M;

// A text measure of one pixel-less twip per character: widths stay proportional to the letters.
class Medida : public voucher::MedidaTexto {
 public:
  int AnchoTexto(const QString& texto) const override { return 120 * static_cast<int>(texto.size()); }
};

inline QString ClaveGrupo(const QString& grupo, const QString& clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('") + grupo +
         QStringLiteral("', '") + clave + QStringLiteral("', '") + valor + QStringLiteral("', '', 0)");
}

// The payment media of the cases: cash EF, a card VI with surcharged plans (asks card data), a
// debit card TD (asks none), a card SP without the card-data flag, cheques CH, a terminal medium
// MP, and bank 17.
inline QStringList Medios() {
  return {
      QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO) VALUES ('1.1.01', 'CAJA EFECTIVO', 'EF', '', 'EF')"),
      QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO, NOPIDEDATOSTARJETA) VALUES ('1.1.07', 'VISA CUOTAS', 'VI', '', 'TJ', 0)"),
      QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO, NOPIDEDATOSTARJETA) VALUES ('1.1.06', 'DEBITO', 'TD', '', 'TJ', 1)"),
      QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO) VALUES ('1.1.09', 'TARJETA SIMPLE', 'SP', '', 'TJ')"),
      QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO) VALUES ('1.1.03', 'CHEQUES', 'CH', '', 'CH')"),
      QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO, NOPIDEDATOSTARJETA) VALUES ('1.1.10', 'MERCADO PAGO', 'MP', '', 'TJ', 1)"),
      QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, DENOMINACION, RECARGO) VALUES ('1.1.07', '01 CUOTA', 0)"),
      QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, DENOMINACION, RECARGO) VALUES ('1.1.07', '03 CUOTAS', 15)"),
      QStringLiteral("INSERT INTO V_TA_BANCOS (IDBANCO, DESCRIPCION) VALUES ('  17', 'BANCO BBVA')"),
      ClaveGrupo(QStringLiteral("Mercado_Pago"), QStringLiteral("Point_Token"), QStringLiteral("tok")),
      ClaveGrupo(QStringLiteral("Mercado_Pago"), QStringLiteral("Point_Medios_Pago"), QStringLiteral("MP, XX")),
  };
}

class Pagos : public totalestest::Totales {
 protected:
  static qxtest::DefinicionBase Definicion(const QStringList& filas) { return Totales::Definicion(Medios() + filas); }
  // Opens the database as the main connection and makes the dialog with its payment grid laid out
  // and 100 in "Comprobantes" (not loaded: each case drives the routines it is about).
  void Preparar() {
    Totales::Preparar();
    ModMediosDePago::InicializaGridsMP(*d_->MSFlexGrid2, Medida());
    d_->MedioPagoContado = QStringLiteral("EF");
    d_->TxtTot_Debitos->setText(QStringLiteral("100"));
    d_->pTotal = M("100");
  }
  ui::FlexGrid& G() { return *d_->MSFlexGrid2; }
  // Puts a row's code and amount (more rows are added as needed) and makes it current.
  void Fila(int fila, const QString& codigo, const QString& importe) {
    if (G().Rows() <= fila) G().SetRows(fila + 1);
    G().SetTextMatrix(fila, MP::Cpte, codigo);
    G().SetTextMatrix(fila, MP::Importe, importe);
    G().MoverA(fila, 0);
  }
  // Runs a payment cell check on the current row as the cell editor would.
  void ValidaCelda(const char* campo, const QString& valor) {
    QString v = valor.trimmed();
    D().ErrorValidacion = false;
    D().txtEdit2->setText(valor);
    D().CampoValidaPago(D().txtEdit2, QString::fromLatin1(campo), v);
    valorFinal = v;
  }
  QString Celda(int fila, int col) { return G().TextMatrix(fila, col); }
  // The prompt of the last box shown ("" when none).
  QString UltimoMensaje() { return operador.Ultima().prompt; }

  QString valorFinal;
};

}  // namespace pagostest

// Makes the database of the case's rows on the test's engine (or skips the test) and the dialog.
#define QX_ABRIR(...) QX_ABRIR_TOTALES(__VA_ARGS__)
