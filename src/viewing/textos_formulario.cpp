// The forms' institute texts from the settings.
#include "viewing/textos_formulario.h"

#include "shell/configuracion.h"

namespace zeda {

// Loads the settings of the application folder once and takes each form text from its own key,
// passing the built-in text as its default.
TextosFormulario TextosFormulario::Cargar(const std::filesystem::path& carpetaAplicacion) {
  const Configuracion c = Configuracion::Cargar(carpetaAplicacion);
  TextosFormulario t;
  t.domicilio = c.Texto("formulario.domicilio", "Veltrano - Instituto de Previsión Social");
  // The long defaults are split into adjacent literals that the compiler joins into one string;
  // every piece but the last ends in a space, so no words run together at the splits.
  t.avisoFirmantes = c.Texto("formulario.aviso1",
                             "Los firmantes declaran bajo juramento que los datos consignados en "
                             "la presente son completos y "
                             "correctos, y que fueron confeccionados con el programa aplicativo "
                             "aprobado por el Instituto, sin "
                             "omitir ni falsear dato alguno.");
  // Each notice has its own numbered key, so one notice can be changed in the settings while the
  // others keep their built-in texts.
  t.avisoVencimiento = c.Texto("formulario.aviso2",
                               "La presente Declaración Jurada, firmada y sellada, deberá ingresar "
                               "al Instituto dentro del plazo "
                               "de vencimiento fijado para el período liquidado.");
  t.avisoAdicionales =
      c.Texto("formulario.aviso3",
              "Las diferencias de aportes y contribuciones que surjan con posterioridad deberán "
              "declararse en "
              "una liquidación Adicional o Complementaria del mismo período, con los intereses que "
              "correspondan.");
  return t;
}

}  // namespace zeda
