#pragma once
// Fakes of the ports of the voucher engine (voucher/engine/PuertosVentana.h): a fixed text
// measure, cell editors, a status bar, tabs and the voucher query and real-charges windows, each
// keeping what the engine set so that tests can read it back.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/vb/Error.h"
#include "voucher/engine/PuertosVentana.h"

namespace qxtest {

// Every capital X is 120 twips wide, any other character 90: w(n) = 120 n.
class MedidaFija : public voucher::MedidaTexto {
 public:
  static constexpr int kX = 120;
  static constexpr int kOtro = 90;
  int AnchoTexto(const QString& texto) const override {
    int ancho = 0;
    for (QChar c : texto) ancho += c == QLatin1Char('X') ? kX : kOtro;
    return ancho;
  }
};

class EditorDePrueba : public voucher::EditorCelda {
 public:
  explicit EditorDePrueba(QString nombre) : nombre_(std::move(nombre)) {}
  QString Name() const override { return nombre_; }
  QString DataField() const override { return dataField; }
  void SetDataField(const QString& v) override { dataField = v; }
  int MaxLength() const override { return maxLength; }
  void SetMaxLength(int v) override { maxLength = v; }
  QString Tag() const override { return tag; }
  void SetTag(const QString& v) override { tag = v; }
  QString Text() const override { return text; }
  void SetText(const QString& v) override { text = v; }
  bool Visible() const override { return visible; }
  void SetVisible(bool v) override { visible = v; }

  QString dataField = QStringLiteral("previo");
  int maxLength = 99;
  QString tag = QStringLiteral("previo");
  QString text = QStringLiteral("previo");
  bool visible = true;

 private:
  QString nombre_;
};

// Panels 1 to n, each with a key ("" when none).
class BarraEstadoDePrueba : public voucher::BarraEstado {
 public:
  explicit BarraEstadoDePrueba(QStringList claves) : claves_(std::move(claves)), textos_(claves_.size()) {}
  int Count() const override { return static_cast<int>(claves_.size()); }
  QString PanelText(int panel) const override { return textos_.at(Indice(panel)); }
  void SetPanelText(int panel, const QString& texto) override { textos_[Indice(panel)] = texto; }
  QString PanelKey(int panel) const override { return claves_.at(Indice(panel)); }

 private:
  int Indice(int panel) const {
    if (panel < 1 || panel > Count()) vb::Raise(35600, QStringLiteral("StatB"), QStringLiteral("Index out of bounds"));
    return panel - 1;
  }
  QStringList claves_;
  QStringList textos_;
};

class PestanasDePrueba : public voucher::Pestanas {
 public:
  PestanasDePrueba() {
    titulos = {QStringLiteral("Tareas"), QStringLiteral("Articulos"), QStringLiteral("Otros Conceptos"),
               QStringLiteral("Totales")};
    visibles = {true, true, true, true};
  }
  bool TabVisible(int tab) const override { return visibles.at(tab); }
  void SetTabVisible(int tab, bool v) override { visibles.at(tab) = v; }
  QString TabCaption(int tab) const override { return titulos.at(tab); }
  void SetTabCaption(int tab, const QString& t) override { titulos[tab] = t; }

  QStringList titulos;
  std::vector<bool> visibles;
};

// The voucher query window: at MostrarModal it records what it was given and answers as told.
class ConsultaComprobantesDePrueba : public voucher::VentanaConsultaComprobantes {
 public:
  struct Registro {
    QString tc, filtro, nroAlMostrar;
    int mostradas = 0;
  };
  ConsultaComprobantesDePrueba(Registro& registro, QString nro, QString complemento, QString proveedor)
      : registro_(registro), nro_(std::move(nro)), complemento_(std::move(complemento)), proveedor_(std::move(proveedor)) {}
  void MostrarModal() override {
    registro_.tc = TC;
    registro_.filtro = Filtro;
    registro_.nroAlMostrar = NroComprobante;
    ++registro_.mostradas;
    NroComprobante = nro_;
    IdComplemento = complemento_;
    Proveedor = proveedor_;
  }

 private:
  Registro& registro_;
  QString nro_, complemento_, proveedor_;
};

class CargosRealesDePrueba : public voucher::VentanaCargosReales {
 public:
  void MostrarModal() override {
    clienteAlMostrar = Cliente;
    matriculaAlMostrar = Matricula;
    ++mostradas;
  }
  QString clienteAlMostrar, matriculaAlMostrar;
  int mostradas = 0;
};

}  // namespace qxtest
