#pragma once
// The voucher's loads below the window, on the demo company and either engine: the session opened
// on the base as the voucher window's tests open it, a voucher being entered with its grids laid
// out for an invoice, and the load's port answered as a window answers it: the operator's part
// through the scripted operator of the workstation (PreguntasCarga's own members), the window's
// part scripted here (the type, the header fields, the QR reader's text, the article editor,
// which records each line it is given and refuses the codes the case names, the line totals).
#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <ostream>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/ConfiguracionBase.h"
#include "support/PuertosMotor.h"
#include "support/Puesto.h"
#include "support/Support.h"
#include "support/VentanaVentas.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ComprobanteEnCurso.h"
#include "voucher/load/MotorCarga.h"
#include "voucher/load/PreguntasCarga.h"

namespace qxtest {

// The window's part of the port, scripted.
class VentanaGuionada : public voucher::PreguntasCarga {
 public:
  // One line the article editor was given, with the loading flag as it stood then.
  struct Ingreso {
    int fila = 0;
    QString codigo, cantidad;
    bool cargando = false;
    bool operator==(const Ingreso& o) const {
      return fila == o.fila && codigo == o.codigo && cantidad == o.cantidad && cargando == o.cargando;
    }
    friend void PrintTo(const Ingreso& i, std::ostream* os) {
      *os << "{" << i.fila << ", \"" << i.codigo.toStdString() << "\", \"" << i.cantidad.toStdString() << "\", "
          << (i.cargando ? "loading" : "not loading") << "}";
    }
  };

  explicit VentanaGuionada(voucher::ComprobanteEnCurso& cpte) : cpte_(cpte) {}

  QString TipoComprobante() override { return tipo; }
  QString TextoCampo(const QString& dataField) override {
    leidos.append(dataField);
    return encabezado.value(dataField.toUpper());
  }
  void PoneCampo(const QString& dataField, const QString& texto) override {
    campos.append(dataField + QStringLiteral("=") + texto);
    if (guardaCampos) encabezado.insert(dataField.toUpper(), texto);
  }
  bool TextoQR(QString& texto) override {
    if (!qr) return false;
    texto = *qr;
    return true;
  }
  bool IngresaArticulo(int fila, const QString& codigo, const QString& cantidad) override {
    ingresos.push_back({fila, codigo, cantidad, cpte_.Comprobante.CargandoLineas});
    stockEnConsultas.append(cpte_.Inicio.MostrarStockEnConsultas);
    if (rechazados.contains(codigo)) return false;
    if (escribeCodigo) {
      // The accepted code into its row, with the unit and base unit the validation gives it.
      cpte_.Articulos.SetTextMatrix(fila, ColArticulos::Codigo, codigo);
      const auto u = unidades.constFind(codigo);
      if (u != unidades.constEnd()) {
        cpte_.Articulos.SetTextMatrix(fila, ColArticulos::UD, u->first);
        cpte_.Articulos.SetTextMatrix(fila, ColArticulos::AuxIdUnidadBase, u->second);
      }
    }
    return true;
  }
  void IngresaCantidadArticulo(int fila, const QString& cantidad) override {
    cantidades.append(QString::number(fila) + QStringLiteral("=") + cantidad);
    if (escribeCodigo) cpte_.Articulos.SetTextMatrix(fila, ColArticulos::Cantidad, cantidad);
  }
  bool ValidaCodigoArticulo(int fila, const QString& codigo) override {
    validados.push_back({fila, codigo, cpte_.Articulos.TextMatrix(fila, ColArticulos::Cantidad), cpte_.Comprobante.CargandoLineas});
    return !rechazados.contains(codigo);
  }
  void PideFiltrosCarga(voucher::FiltrosCarga& f) override {
    pedidosFiltro.push_back(f);
    if (filtros) {
      f.cancelar = filtros->cancelar;
      f.familias = filtros->familias;
      f.clausulas = filtros->clausulas;
      f.clausulasIdRubro = filtros->clausulasIdRubro;
    }
  }
  bool FamiliasReposicion(voucher::CorridaReposicion& corrida) override {
    corridas.push_back(corrida);
    if (!familia) return false;
    corrida.reposicion = corrida.conMinimos;
    corrida.condicionFamilia = *familia;
    return true;
  }
  vb::Currency CantidadAReponer(const voucher::CorridaReposicion& corrida, const QString& articulo) override {
    (void)corrida;
    return reponer.value(articulo.trimmed());
  }
  QString EligeTareasOT(ado::Recordset& rs) override {
    QStringList ofrecidas;
    for (; !rs.Eof(); rs.MoveNext()) ofrecidas << util::TextoCampo(rs.Fields(QStringLiteral("IDTAREA")).Value()).trimmed();
    tareasOfrecidas.append(ofrecidas);
    return tareasElegidas;
  }
  void DescartaEditorArticulo() override { ++descartados; }
  void TotalizaLinea(int fila) override { totalizadas.append(fila); }
  void CursorEspera(bool espera) override { cursor.append(espera); }
  void MuestraSolapa(int solapa) override { solapas.append(solapa); }
  void IngresaImporteConcepto(const QString& importe) override {
    importes.append(QString::number(cpte_.OtrosConceptos.Row()) + QStringLiteral("=") + importe);
  }
  void RefrescaTotal() override { ++totales; }
  // The window's part of a source's acceptance and completion, recorded by name in `pasos`.
  void CopiaRemitoTransporte(voucher::CargaPendiente&) override { pasos << QStringLiteral("CopiaRemitoTransporte"); }
  void PoneTipoOrigen(const QString& tc) override { pasos << QStringLiteral("TipoOrigen=") + tc; }
  void FijaReparto(bool muestra) override { pasos << (muestra ? QStringLiteral("FijaReparto mostrado") : QStringLiteral("FijaReparto")); }
  void DetalleAplicacion() override { pasos << QStringLiteral("DetalleAplicacion"); }
  void PoneReparto(int reparto) override { pasos << QStringLiteral("Reparto=%1").arg(reparto); }
  void CopiaEncabezado(ado::Recordset&) override { pasos << QStringLiteral("CopiaEncabezado"); }
  void MonedaLocal() override { pasos << QStringLiteral("MonedaLocal"); }
  void AsignaNumero() override { pasos << QStringLiteral("AsignaNumero"); }
  void PoneExenciones(bool a, bool s, bool o) override { pasos << QStringLiteral("Exenciones=%1%2%3").arg(a).arg(s).arg(o); }
  void HabilitaDetalle() override { pasos << QStringLiteral("HabilitaDetalle"); }
  void TotalizaDetalle(int clase, const QString& lista) override { pasos << QStringLiteral("TotalizaDetalle=%1,%2").arg(clase).arg(lista); }

  std::optional<QString> qr;  // the reader's text; none: the operator did not accept the window
  QString tipo = QStringLiteral("FC");  // the voucher type chosen
  bool guardaCampos = false;  // a header field written is read back
  QStringList pasos;          // the window's steps of a source's acceptance and completion, in order
  QSet<QString> rechazados;   // the codes the article editor refuses
  QHash<QString, QString> encabezado;  // the header fields, by upper-case DataField
  bool escribeCodigo = false;  // an accepted code (and its quantity) written into its row, as the editor writes it
  QHash<QString, std::pair<QString, QString>> unidades;  // with escribeCodigo: a code's unit and base unit
  QStringList cantidades;      // "row=quantity" entered after a code, in order
  // The bulk insertion: the filter dialog's answer (none: cancelled) and what it was asked, the
  // family chosen in the proposal (none: cancelled; a deposit with minimums takes it as the
  // reposition's family condition), the quantities to replenish by code, the codes checked.
  std::optional<voucher::FiltrosCarga> filtros;
  std::vector<voucher::FiltrosCarga> pedidosFiltro;
  std::optional<QString> familia;
  std::vector<voucher::CorridaReposicion> corridas;
  QHash<QString, vb::Currency> reponer;
  std::vector<Ingreso> validados;
  // A work order's tasks: the task codes offered at each question, and the filter handed back.
  QList<QStringList> tareasOfrecidas;
  QString tareasElegidas;
  std::vector<Ingreso> ingresos;
  QList<bool> stockEnConsultas;  // the lookups' stock display as each line was entered
  QStringList leidos;            // the header fields read, in order
  QList<int> totalizadas;        // the rows whose amounts the window worked out again
  QStringList campos;         // "DATAFIELD=text", in order
  int descartados = 0;
  QList<bool> cursor;
  QList<int> solapas;    // the tabs shown, in order
  QStringList importes;  // "row=amount" of the other-concept amounts entered as typed, in order
  int totales = 0;       // the times the voucher's total was shown again

 private:
  voucher::ComprobanteEnCurso& cpte_;
};

// The fixture: the demo company with the layout of text files the case names, the session, and
// an invoice being entered.
class CargaSinVentana : public ::testing::TestWithParam<Motor> {
 protected:
  // The installation's layout of text files ("ImportaMov").
  virtual QString Formato() const { return QStringLiteral("Codigo,Descripcion,Cantidad (Sep: TAB)"); }

  void SetUp() override {
    DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(creada, GetParam(), d);
    base = std::move(creada);
    PoneConfiguracion(*base, QStringLiteral("ImportaMov"), Formato());
    AbreSesionVentas(*base);
    MedidaFija medida;
    cmn.InicializaGrids(&cpte.Tareas, &cpte.Articulos, &cpte.OtrosConceptos, nullptr, nullptr, nullptr, medida,
                        QStringLiteral("FC"), nullptr);
  }
  void TearDown() override {
    ModGlobal::Estado().Reset();
    base.reset();
  }

  // The configuration key as the configuration program writes it; nullptr: no row.
  void Clave(const char* clave, const char* valor) {
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = '%1'").arg(QLatin1String(clave)));
    if (valor) PoneConfiguracion(*base, clave, valor);
    session::EstadoConfiguracion::Actual().Cache.Vaciar();
  }
  // Lines typed before the load: their codes on the first rows, an empty entry row after them.
  void Tecleadas(const QStringList& codigos) {
    ui::FlexGrid& g = G2();
    for (const QString& c : codigos) {
      const int fila = g.Rows() - 1;
      g.SetTextMatrix(fila, ColArticulos::Codigo, c);
      g.SetRows(fila + 2);
    }
  }
  // The codes of the article lines, in order.
  QStringList Lineas() {
    QStringList codigos;
    for (int f = 1; f < G2().Rows(); ++f) {
      const QString c = G2().TextMatrix(f, ColArticulos::Codigo).trimmed();
      if (!c.isEmpty()) codigos << c;
    }
    return codigos;
  }
  double Num(int fila, int col) { return util::TextoANumero(G2().TextMatrix(fila, col)); }
  ui::FlexGrid& G2() { return cpte.Articulos; }
  QString Muestra(const char* nombre) const {
    return SourceDir() + QStringLiteral("/tests/data/import/") + QString::fromLatin1(nombre);
  }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }

  Puesto puesto;
  std::unique_ptr<BaseTemporal> base;
  voucher::ComprobanteEnCurso cpte;
  voucher::ClsCmnCptes cmn;
  VentanaGuionada ventana{cpte};
  voucher::MotorCarga motor{cpte, ventana};
};

}  // namespace qxtest
