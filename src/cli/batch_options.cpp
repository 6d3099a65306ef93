#include "cli/batch_options.h"

#include <charconv>
#include <limits>

#include "grid/time_grid.h"
#include "toolkit/date_parser.h"
#include "toolkit/tracking_log.h"

namespace varek::cli {
namespace {

std::optional<int> wholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// A date of the period, normalised as the period labels hold it.
std::optional<std::string> periodDate(std::string_view text) {
  toolkit::TTrackingLog scratch;
  const toolkit::DateReading reading = toolkit::DateTextToValue(text, scratch);
  if (reading.checkedText.empty()) return std::nullopt;
  return reading.checkedText;
}

std::optional<int> stepUnit(std::string_view text) {
  if (text == "annee") return grid::kUnitYear;
  for (int unit = grid::kUnitDay; unit <= grid::kUnitYear; ++unit)
    if (text == grid::StepUnitName(unit)) return unit;
  return std::nullopt;
}

class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  ParsedArguments run() {
    std::optional<std::string> stepText, unitText;
    for (next_ = 0; next_ < arguments_.size() && result_.error.empty();) {
      const std::string argument = arguments_[next_++];
      if (argument.rfind("--", 0) != 0 || argument == "--") {
        positional(argument);
        continue;
      }
      const size_t equals = argument.find('=');
      const std::string name = argument.substr(0, equals);
      if (equals != std::string::npos) inlineValue_ = argument.substr(equals + 1);
      option(name, stepText, unitText);
      if (inlineValue_ && result_.error.empty())
        fail("l'option " + name + " ne prend pas de valeur");
      inlineValue_.reset();
    }
    if (!result_.error.empty() || options().help) return finish();
    if (options().descriptionPath.empty()) return failed("il manque le fichier de description");
    if (unitText && !stepText) return failed("--unit demande --step N");
    if (stepText) step(*stepText, unitText);
    if (result_.error.empty() && options().start && options().end) {
      toolkit::TTrackingLog scratch;
      if (toolkit::DateTextToValue(*options().end, scratch).value <=
          toolkit::DateTextToValue(*options().start, scratch).value)
        fail("la date de fin (--end) doit suivre la date de début (--start)");
    }
    return finish();
  }

 private:
  BatchOptions& options() { return result_.options; }
  void fail(std::string message) {
    if (result_.error.empty()) result_.error = std::move(message);
  }
  ParsedArguments failed(std::string message) {
    fail(std::move(message));
    return finish();
  }
  ParsedArguments finish() {
    result_.ok = result_.error.empty();
    return result_;
  }

  void positional(const std::string& argument) {
    if (!options().descriptionPath.empty())
      return fail("un seul fichier de description est attendu (« " + argument + " » en trop)");
    options().descriptionPath = argument;
  }

  // The value of the option being read: after "=", else the next argument.
  std::optional<std::string> value(const std::string& name) {
    if (inlineValue_) {
      std::string text = std::move(*inlineValue_);
      inlineValue_.reset();
      return text;
    }
    if (next_ >= arguments_.size()) {
      fail("l'option " + name + " demande une valeur");
      return std::nullopt;
    }
    return arguments_[next_++];
  }

  void option(const std::string& name, std::optional<std::string>& stepText,
              std::optional<std::string>& unitText) {
    if (name == "--help") {
      options().help = true;
    } else if (name == "--quiet") {
      options().quiet = true;
    } else if (name == "--strict") {
      options().strict = true;
    } else if (name == "--start" || name == "--end") {
      const auto text = value(name);
      if (!text) return;
      const auto date = periodDate(*text);
      if (!date)
        return fail("date invalide pour " + name + " : « " + *text +
                    " » (attendu jj/mm/aaaa hh:mm:ss)");
      (name == "--start" ? options().start : options().end) = date;
    } else if (name == "--step") {
      stepText = value(name);
    } else if (name == "--unit") {
      unitText = value(name);
    } else if (name == "--offset-days") {
      const auto text = value(name);
      if (!text) return;
      const auto days = wholeNumber(*text, 0, 400);
      if (!days)
        return fail("--offset-days attend un nombre entier de 0 à 400 (« " + *text + " »)");
      options().offsetDays = *days;
    } else if (name == "--max-lines") {
      const auto text = value(name);
      if (!text) return;
      const auto lines = wholeNumber(*text, 1, std::numeric_limits<int>::max());
      if (!lines)
        return fail("--max-lines attend un nombre entier de 1 à " +
                    std::to_string(std::numeric_limits<int>::max()) + " (« " + *text + " »)");
      options().maxLines = *lines;
    } else if (name == "--data-dir" || name == "--output-dir") {
      const auto text = value(name);
      if (!text) return;
      if (text->empty()) return fail("l'option " + name + " demande un répertoire");
      (name == "--data-dir" ? options().dataDirectory : options().outputDirectory) = *text;
    } else if (name == "--answer") {
      const auto text = value(name);
      if (!text) return;
      if (*text == "auto")
        options().answers = AnswerMode::Auto;
      else if (*text == "oui")
        options().answers = AnswerMode::Oui;
      else if (*text == "non")
        options().answers = AnswerMode::Non;
      else
        fail("--answer attend auto, oui ou non (« " + *text + " »)");
    } else {
      fail("option inconnue : " + name);
    }
  }

  void step(const std::string& text, const std::optional<std::string>& unitText) {
    StepOption step;
    if (unitText) {
      const auto unit = stepUnit(*unitText);
      if (!unit) return fail("--unit attend jour, mois ou annee (« " + *unitText + " »)");
      const auto count = wholeNumber(text, 1, 400);
      if (!count)
        return fail("avec --unit, --step attend un nombre entier de 1 à 400 (« " + text + " »)");
      step.unit = *unit;
      step.count = *count;
    } else {
      const auto time = ParseStepTime(text);
      if (!time || *time <= 0)
        return fail("pas invalide : « " + text +
                    " » (attendu hh:mm:ss non nul, ou N avec --unit jour|mois|annee)");
      step.time = *time;
    }
    options().step = step;
  }

  const std::vector<std::string>& arguments_;
  size_t next_ = 0;
  std::optional<std::string> inlineValue_;
  ParsedArguments result_;
};

}  // namespace

ParsedArguments ParseBatchArguments(const std::vector<std::string>& arguments) {
  return Parser(arguments).run();
}

std::optional<double> ParseStepTime(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const auto hours = wholeNumber(text.substr(0, 2), 0, 23);
  const auto minutes = wholeNumber(text.substr(3, 2), 0, 59);
  const auto seconds = wholeNumber(text.substr(6, 2), 0, 59);
  if (!hours || !minutes || !seconds) return std::nullopt;
  return (*hours * 3600.0 + *minutes * 60.0 + *seconds) / 86400.0;
}

std::string BatchUsage() {
  return R"(Usage : varek-batch DESCRIPTION.dsc [options]

Traite une famille de fichiers de mesures comme les trois boutons de Varek :
liste les fichiers du répertoire de données (avec leur pré-lecture), crée la
liste horodatée de la période, traite, et écrit le fichier résultat et son
fichier de suivi dans le répertoire de sortie.

Options :
  --start "jj/mm/aaaa hh:mm:ss"  début de la période (défaut : celui du dernier
                                 traitement de la description, Label_min_dsc)
  --end "jj/mm/aaaa hh:mm:ss"    fin de la période (défaut : Label_max_dsc)
  --step hh:mm:ss                pas de la liste horodatée (défaut : Label_pas_dsc)
  --step N --unit jour|mois|annee
                                 pas de N jours, mois ou années (N de 1 à 400)
  --strict                       test des dates (inf strict) au lieu de (inf ou =)
  --offset-days N                jours du décalage des mesures (0 à 400), utilisés
                                 quand la description active le décalage
  --data-dir DIR                 répertoire de données (remplace dossier_choisi)
  --output-dir DIR               répertoire de sortie (remplace dossier_choisi_sortie ;
                                 créé s'il n'existe pas)
  --max-lines N                  refuse, avant de la créer, une liste horodatée de
                                 plus de N lignes (défaut : 1000000) : le code de
                                 sortie est 2 et le message donne le nombre de
                                 lignes et la mémoire qu'il faudrait
  --answer auto|oui|non          réponse aux questions (défaut : auto)
  --quiet                        n'affiche que le chemin du résultat et les erreurs
  --help                         affiche cette aide

Questions : chaque question et chaque message sont écrits sur la sortie
d'erreur avec la réponse prise. Avec auto, la réponse garde les réglages et
poursuit : Non à « ... Annuler ce traitement ? », Non aux corrections de la
période et du test des dates, Annuler (continuer) aux contrôles du listage,
Oui aux confirmations qui poursuivent (« continuer ? »), Non à « => écraser ? »
(le résultat va alors dans « ~résultats.txt » : rien n'est jamais écrasé).
Avec oui, toute question qui offre Oui et un refus (Non, ou à défaut Annuler)
reçoit Oui ; avec non, elle reçoit ce refus ; les autres suivent la règle auto,
et « => écraser ? » reçoit toujours Non.

varek-batch ne modifie jamais un fichier de données ni les fichiers de réglages
du programme ; il n'écrit la description que lorsqu'une réponse acceptée l'a
changée (--answer oui ou non), et sans les répertoires donnés par --data-dir et
--output-dir.

Sortie : le résumé du traitement puis, en dernière ligne, le chemin du
fichier résultat (seul ce chemin avec --quiet), dès qu'il a été écrit, même
avec le code de sortie 1. Les fichiers écartés par le listage ou par le
traitement, et la cause d'un code de sortie 1 ou 2, sont écrits sur la sortie
d'erreur, même avec --quiet.

Code de sortie :
  0  le fichier résultat et son fichier de suivi ont été écrits en entier, à
     partir de tous les fichiers trouvés
  1  résultat absent ou incomplet : traitement abandonné, aucun fichier à
     traiter, écriture impossible, aucune donnée lue (0 ligne extraite),
     fichiers écartés (le résultat est écrit sans eux), ou listage arrêté par
     un contrôle avant le dernier fichier
  2  erreur d'utilisation, description introuvable ou illisible, répertoire de
     données introuvable, répertoire de sortie introuvable, impossible à créer
     ou à écrire, liste horodatée de plus de --max-lines lignes
)";
}

}  // namespace varek::cli
