#pragma once
// Lib_ClsCons3, the lookup engine: the one object through which every window opens a lookup. It
// decides which query to run (the caller's own SELECT, the table's record of the mask file
// consultas.TQX, or a query built from the table's own columns), hands it to the list or the
// tree lookup dialog, shows that modally through the operator and leaves the choice in its
// public variables. The option lists and the text-file list are further operations of the same
// object.
//
// One instance serves the session: it is the data layer's lookup settings
// (data::ServiciosConsultas: gConnString, gUsarMascarasConsultas, gRutaMascaraConsultas,
// CreaMascaraConsultas), which the program installs at start-up (Instala) and the session
// start-up fills before the first lookup. The engine needs no widgets: it makes its dialogs
// through the factories the lookup windows register, and starts the suite's sibling programs
// through MenuExes.h (the workstation's program launcher).
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "data/ServiciosConsultas.h"
#include "lookup/MenuExes.h"
#include "lookup/VentanasConsulta.h"
#include "platform/vb/Variant.h"

namespace lookup {

class Lib_ClsCons3 : public data::ServiciosConsultas {
 public:
  Lib_ClsCons3();
  ~Lib_ClsCons3() override;

  // The instance of the session: the one in the data layer's lookup slot. When that slot holds
  // the data layer's basic settings, an engine takes their place (keeping their values).
  static Lib_ClsCons3& Actual();
  // Puts a fresh engine, with these dialog factories, in the data layer's slot (the program's
  // start-up and the workstations of the tests).
  static Lib_ClsCons3& Instala(FabricaVentanaLista lista, FabricaVentanaArbol arbol);

  // ---- Public variables, in their order ------------------------------------------------------
  vb::Variant StkNivel1, StkNivel2, StkNivel3, StkNivel4;  // from Stk_Nivel1..4 (0 when empty)
  QString MuestraStock;                                     // MostrarStockenConsultas as stored
  QStringList CmpsDevueltos;                                // the engine's own list of columns
  std::optional<QStringList> Valores = QStringList();       // absent after a cancel
  std::optional<QList<vb::Variant>> Cantidades;
  bool Checks = false;                                      // multiple choice (per call)
  vb::Variant ValorDevuelto = QString();
  // gConnString, gRutaMascaraConsultas, gUsarMascarasConsultas: data::ServiciosConsultas.
  bool UsaCantidades = false;
  QString CampoDevuelto;  // per call

  // ---- Operations ----------------------------------------------------------------------------
  // One choice among fixed options; the option exactly as passed, "" after a cancel.
  QString MenuOpciones(const QString& Titulo, const QStringList& Opc);
  // Any number of ticks: the first character of each option is its flag ("1" ticked). Returns
  // ""; the ticked options (without the flag) come back in Valores (absent after a cancel).
  QString CheckOpciones(const QString& Titulo, const QStringList& Opc);
  // The lookup. `sql` is a SELECT or a table name. `Cmps`: columns whose values a single choice
  // adds to Valores (nullptr: none); emptied after the dialog. CampoBusqueda and Where may come
  // back changed (the definition's search column; the condition wrapped in parentheses).
  void ConsultaSearch(const QString& sql, QStringList* Cmps, const QString& Clave, QString& CampoBusqueda,
                      QString& Where, const QString& SentenciaOpcional = QString(), bool TreeView = false,
                      const QString& ValoresDefault = QString());
  // Takes nothing and does nothing.
  void GrabaConsultaDefault() {}
  // The lines of a text file for a choice: the chosen line, "" after a cancel or without file.
  QString ConsultaDesdeArchivo(const QString& Titulo, const QString& QueArchivo, const QString& Separador = QString());

  // ModGlobal.CreaMascaraConsultas: the standard records at gRutaMascaraConsultas.
  void CreaMascaraConsultas() override;

  // The statement the last ConsultaSearch handed to a dialog ("" when it showed none).
  const QString& UltimaSentencia() const { return ultimaSentencia_; }

  // The dialogs' factories (set by Instala).
  FabricaVentanaLista fabricaLista;
  FabricaVentanaArbol fabricaArbol;

  // The row limit of the queries built here: TopConsArt, 1000 when 0, missing or no number.
  static int LimiteFilas();

 private:
  // The reads of construction (configuration keys), made on first use, when the session is open.
  void Construye();
  bool MuestraLista(QStringList* Cmps, const QString& sentencia, const QString& Clave,
                    const QString& CampoBusqueda, const QString& ValoresDefault);
  void MuestraArbol(const QString& sentencia);
  // The dialog for the option lists, loaded without a query; nullptr without a factory.
  std::unique_ptr<VentanaConsultaLista> VentanaOpciones(const QString& Titulo, bool ConChecks);
  int Mostrar(QObject* ventana, const QString& nombre);

  bool construido_ = false;
  bool usaConsultaLike_ = false;
  QString ultimaSentencia_;
};

}  // namespace lookup
