#pragma once
// The window's part of the copy of an accepted source, the closing steps and a saved load,
// scripted over qxtest::VentanaGuionada: each step recorded by name in `pasos` ("Name" or
// "Name=argument"), in order, among the acceptance's; the grids laid out afresh by the loader of
// stored vouchers of the port (`cmn`), as the window's own does without its cell editors.
#include "voucher/load/CargaSinVentana.h"

namespace qxtest {

class VentanaCopiaCierre : public VentanaGuionada {
 public:
  explicit VentanaCopiaCierre(voucher::ComprobanteEnCurso& cpte) : VentanaGuionada(cpte), cpte_(cpte) {}

  voucher::ClsCmnCptes* Comunes() override { return &cmn; }
  void IniciaGrillas() override {
    Dispone();
    pasos << QStringLiteral("IniciaGrillas");
  }
  void IniciaGrillasConTotales() override {
    Dispone();
    pasos << QStringLiteral("IniciaGrillasConTotales");
  }
  void IngresaCampo(const QString& dataField, const QString& texto) override {
    PoneCampo(dataField, texto);
    pasos << QStringLiteral("IngresaCampo=") + dataField;
  }
  void ValidaCampo(const QString& dataField) override { pasos << QStringLiteral("ValidaCampo=") + dataField; }
  void IngresaImporteConcepto(const QString& importe) override { pasos << QStringLiteral("IngresaImporteConcepto=") + importe; }
  void HabilitaGrabar() override { pasos << QStringLiteral("HabilitaGrabar"); }
  void BloqueaInsercionMasiva() override { pasos << QStringLiteral("BloqueaInsercionMasiva"); }
  void AnalizaPedidosFirma(FirmaPedidos firma, const QString& cpteForzado) override {
    pasos << QStringLiteral("AnalizaPedidosFirma=") + (firma == FirmaPedidos::Morvel ? QStringLiteral("Morvel,") : QStringLiteral("Kelto,")) +
                 cpteForzado;
  }
  void EligeTipo(const QString& tc) override { pasos << QStringLiteral("EligeTipo=") + tc; }
  void TotalizaComprobante() override { pasos << QStringLiteral("TotalizaComprobante"); }
  QString TareasAFacturar(const QString& tc, const QString& idComprobante) override {
    pasos << QStringLiteral("TareasAFacturar=") + tc + QStringLiteral(",") + idComprobante;
    return tareas;
  }
  void HabilitaTareas(bool habilitar) override { pasos << QStringLiteral("HabilitaTareas=%1").arg(habilitar); }
  void EligeMonedaLocal() override { pasos << QStringLiteral("EligeMonedaLocal"); }
  void BloqueaMoneda() override { pasos << QStringLiteral("BloqueaMoneda"); }
  void RestauraCargaGuardada(const QString& ruta) override { pasos << QStringLiteral("RestauraCargaGuardada=") + ruta; }

  voucher::ClsCmnCptes cmn;
  QString tareas;  // the condition of the work order's tasks the operator keeps ("": none)

 private:
  void Dispone() {
    MedidaFija medida;
    cmn.InicializaGrids(&cpte_.Tareas, &cpte_.Articulos, &cpte_.OtrosConceptos, nullptr, nullptr, nullptr, medida,
                        TipoComprobante(), nullptr);
  }
  voucher::ComprobanteEnCurso& cpte_;
};

}  // namespace qxtest
