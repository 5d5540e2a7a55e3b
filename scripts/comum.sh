# What the setup and check scripts share; sourced by them, not run.

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive

# Installs the Debian packages named that are missing, quietly. The package lists are
# refreshed first when something is missing or ZQ_LISTAS_NOVAS says a source was just added.
instalar_pacotes() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})) || [ -n "${ZQ_LISTAS_NOVAS:-}" ]; then
    $sudo_cmd apt-get update -qq
    ZQ_LISTAS_NOVAS=""
  fi
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}" >&2
    $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# Unpacks Debian's source package $1, its newest version, once into the folder $2; prints its folder.
fonte_debian() {
  local package=$1 pasta=$2 version folder work
  version=$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -V | tail -1)
  folder=$pasta/$package-$version
  if [ ! -d "$folder" ]; then
    work=$(mktemp -d "$pasta/.$package.XXXX")
    if ! (cd "$work" && apt-get source -qq "$package=$version" >"$work.log" 2>&1); then
      echo "apt-get source $package=$version failed:" >&2
      tail -5 "$work.log" >&2
      rm -rf "$work" "$work.log"
      return 1
    fi
    mv "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)" "$folder"
    rm -rf "$work" "$work.log"
  fi
  echo "$folder"
}
