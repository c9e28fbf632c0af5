#pragma once
// The two lookup dialogs as the lookup engine sees them: their public variables, in the order
// the engine hands them over, and the steps the engine runs on them. The dialogs themselves
// (Lib_FrmCons3, Lib_FrmCons3Tree) are windows of lookup/widgets, which implement these classes
// and register their factories with the engine; the engine shows them through
// ui::Operador::ShowModal, so that tests choose rows with the scripted operator.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/vb/Variant.h"

namespace lookup {

// The list lookup dialog (Lib_FrmCons3).
class VentanaConsultaLista {
 public:
  virtual ~VentanaConsultaLista();

  vb::Variant StkNivel1;  // colour of an article row with no reorder point and stock above zero
  vb::Variant StkNivel2;  // stock above its reorder point
  vb::Variant StkNivel3;  // stock below its reorder point
  vb::Variant StkNivel4;  // every other article row
  QString MuestraStock;   // "SI" (any case): article rows coloured by stock
  QString sql;            // the query the dialog runs (rewritten by its commands)
  QString CampoDevuelto;  // the column whose value is returned
  std::optional<QStringList> CmpsDevueltos;  // further columns of a single choice
  bool CheckBoxes = false;                   // several rows may be ticked
  QString gConnString;                       // handed over; the dialog does not use it
  vb::Variant ValorDevuelto = QString();     // the value of CampoDevuelto in the chosen row
  QString FiltroInicial;                     // text of the first search box after loading
  QString CampoBusqueda;                     // handed over; the dialog does not use it
  bool OrdenarPorLwv = false;                // the list sorts itself
  std::optional<QStringList> Valores;        // values of the chosen rows
  std::optional<QList<vb::Variant>> Cantidades;  // created empty on load; nothing adds to it
  bool UsaCantidades = false;                // the "**Cantidad**" column takes a quantity per row
  QString ValoresDefault;                    // values whose rows start ticked; "@10" widens
  bool CfgUsaConsultaLIKE = false;           // the F5 search matches anywhere
  bool GrabarCfg = false;                    // save the column widths on closing
  bool UsarUDBC = false;                     // query on the second connection

  // The load sequence (Form_Load): runs sql, builds columns and rows, sizes the window.
  virtual void Form_Load() = 0;
  // Unloading (Form_Unload): the widths saved when GrabarCfg, the rows removed.
  virtual void Form_Unload() = 0;
  // The option lists of the engine (MenuOpciones, CheckOpciones, ConsultaDesdeArchivo): the
  // dialog without a query, its caption the title, "Nueva Busqueda" hidden, one column headed by
  // the title; then one row per option, and the width for the longest text in characters.
  virtual void PreparaOpciones(const QString& Titulo, bool ConChecks) = 0;
  virtual void AgregaOpcion(const QString& Texto, bool Marcada) = 0;
  virtual void AnchoOpciones(int Caracteres) = 0;

  // The window the operator is shown.
  virtual QObject* Ventana() = 0;
};

// The tree lookup dialog (Lib_FrmCons3Tree).
class VentanaConsultaArbol {
 public:
  virtual ~VentanaConsultaArbol();

  QString sql;            // first column the code, second the description
  QString CampoDevuelto;  // "IDFAMILIA", "IDPOSICION" or "CODIGO"
  bool CheckBoxes = false;
  vb::Variant ValorDevuelto = QString();
  std::optional<QStringList> Valores;
  std::optional<QStringList> CmpsDevueltos;

  virtual void Form_Load() = 0;
  virtual void Form_Unload() = 0;
  virtual QObject* Ventana() = 0;
};

using FabricaVentanaLista = std::function<std::unique_ptr<VentanaConsultaLista>()>;
using FabricaVentanaArbol = std::function<std::unique_ptr<VentanaConsultaArbol>()>;

}  // namespace lookup
