#pragma once
// The fixture of the header-row tests of the save: a database of the demo company (and the rows a
// case adds) on either engine with the session's main object open on it, the voucher window built
// but never shown, and an invoice of customer 2101 for 1000 + VAT 21 % in its header and totals;
// the list or script run as the save runs it (one transaction, committed or rolled back).
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <map>
#include <optional>

#include "common/sql/EstadoComun.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/GrabacionVentana.h"

namespace qxtest {

inline constexpr const char* kFactura = "000100000045A";

// The column list and the value list of an INSERT, column by column (values split at commas
// outside apostrophes).
inline std::vector<std::pair<QString, QString>> Columnas(const QString& insert) {
  const int abre = insert.indexOf(QLatin1Char('('));
  const int cierra = insert.indexOf(QLatin1Char(')'), abre);
  const QStringList nombres = insert.mid(abre + 1, cierra - abre - 1).split(QLatin1Char(','));
  const int valores = insert.indexOf(QLatin1String(" VALUES ("), cierra) + 9;
  QStringList literales;
  QString actual;
  bool enTexto = false;
  for (int i = valores; i < insert.size() - 1; ++i) {
    const QChar c = insert.at(i);
    if (c == QLatin1Char('\'')) enTexto = !enTexto;
    if (c == QLatin1Char(',') && !enTexto) {
      literales << actual;
      actual.clear();
    } else {
      actual += c;
    }
  }
  literales << actual;
  std::vector<std::pair<QString, QString>> r;
  for (int i = 0; i < nombres.size(); ++i) r.emplace_back(nombres[i], i < literales.size() ? literales[i] : QString());
  return r;
}

inline std::optional<QString> Literal(const QString& insert, const char* columna) {
  for (const auto& [c, v] : Columnas(insert)) {
    if (c == QLatin1String(columna)) return v;
  }
  return std::nullopt;
}

class GrabaCabeceraBase : public ::testing::TestWithParam<Motor> {
 protected:
  virtual QStringList Filas() const { return {}; }

  void SetUp() override {
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.demo = true;
    d.filas = Filas();
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    base->AbrirEn(db());
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    w = std::make_unique<voucher::FrmMvVentas>();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setVisible(false);
    Encabezado();
  }
  void TearDown() override {
    w.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }

  static data::DB_Dll& db() { return ModGlobal::Estado().DbDllPrincipal(); }

  // An invoice of customer 2101 for 1000 + VAT 21 %.
  void Encabezado() {
    const std::pair<const char*, const char*> campos[] = {
        {"FECHA", "15/01/2024"},   {"CUENTA", "2101"},          {"NOMBRE", "COMERCIAL LOS ANDES S.A."},
        {"DOMICILIO", "SAN MARTIN 450"}, {"LOCALIDAD", "MENDOZA"}, {"CODIGOPOSTAL", "5500"},
        {"IDPROVINCIA", "1"},      {"TELEFONO", "0261-420-1111"}, {"DOCUMENTOTIPO", "80"},
        {"DOCUMENTONUMERO", "30715556665"}, {"CLASEPR", "1"},   {"IdMotivoVta", "1"},
        {"IdDeposito", "1"},       {"IdLista", "1"},             {"CONDICIONIVA", "1"},
        {"IDCOND_CPRA_VTA", "1"},  {"SUCURSAL", "0001"},         {"NUMERO", "00000045"},
        {"LETRA", "A"},
    };
    for (const auto& [campo, valor] : campos) w->PoneCampo(QString::fromLatin1(campo), QString::fromLatin1(valor));
    voucher::clsTotales& t = w->Totales();
    t.mRepuestosSinIVA = vb::Currency(1000);
    t.mTotal = vb::Currency(1210);
    t.mAlicIVA = QStringLiteral("21");
    t.mImporteIVA = vb::Currency(210);
    t.mNetoGravado = vb::Currency(1000);
  }

  QString Cabecera(const QString& TC = QStringLiteral("FC"), const QString& AP = QString(),
                   const QString& AP_TC = QString(), bool descargaStock = true) {
    bool enlaza = false;
    return voucher::GrabacionDeVentana(*w)->SentenciaCabecera(TC, QString::fromLatin1(kFactura), QStringLiteral("1"), QStringLiteral("1"), AP, AP_TC,
                                vb::Currency(1), descargaStock, false, enlaza);
  }

  // The list run as the save runs it: one transaction, committed, or rolled back when a
  // statement failed. True when it committed.
  bool Corre(const QStringList& lista, const QString& delante = QString()) {
    QString script = lista.join(QStringLiteral("\r\n"));
    if (!delante.isEmpty()) script = delante + script;
    return CorreScript(script);
  }
  bool CorreScript(QString script) {
    script = QStringLiteral("BEGIN TRANSACTION \r\n") + script;
    long filas = 0;
    db().EjecutaConsultaSQL(script, filas);
    const bool ok = db().gCnn.Errors().Count() == 0;
    db().EjecutaConsultaSQL(ok ? QStringLiteral("COMMIT TRANSACTION") : QStringLiteral("ROLLBACK TRANSACTION"));
    return ok;
  }
  double Numero(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? vb::CDbl(*v) : -1;
  }
  QString Dato(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? vb::CStr(*v) : QStringLiteral("<sin fila>");
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<voucher::FrmMvVentas> w;
};

}  // namespace qxtest
