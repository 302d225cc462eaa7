// The other runtime's side of the progress file: writes and reads GameData with the runtime's
// own BinaryFormatter, so our reader and writer can be checked against it.
//
//   mono GameDataPeer.exe write FILE ITEMS PAGES [ITEM_CAPACITY PAGE_CAPACITY]
//   mono GameDataPeer.exe read FILE
//
// ITEMS is "Index:stars,..." and PAGES "IsUnlocked(0/1):RequireStars,...", "-" for an empty
// list. read prints the same two texts on two lines, then the two list capacities.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class LevelItem {
  public int Index;
  public int stars;
}

[Serializable]
public class LevelPage {
  public bool IsUnlocked;
  public int RequireStars;
}

[Serializable]
public class GameData {
  public List<LevelItem> levelItems;
  public List<LevelPage> levelPages;
}

// Files from other writers name another library; map the three classes whatever it is.
sealed class AnyLibraryBinder : SerializationBinder {
  public override Type BindToType(string assemblyName, string typeName) {
    if (typeName == "GameData") return typeof(GameData);
    if (typeName == "LevelItem") return typeof(LevelItem);
    if (typeName == "LevelPage") return typeof(LevelPage);
    if (typeName.StartsWith("System.Collections.Generic.List`1[[LevelItem,")) return typeof(List<LevelItem>);
    if (typeName.StartsWith("System.Collections.Generic.List`1[[LevelPage,")) return typeof(List<LevelPage>);
    return Type.GetType(typeName + ", " + assemblyName, true);
  }
}

public static class GameDataPeer {
  static List<LevelItem> ParseItems(string text, int capacity) {
    var list = capacity >= 0 ? new List<LevelItem>(capacity) : new List<LevelItem>();
    if (text == "-") return list;
    foreach (var pair in text.Split(',')) {
      var p = pair.Split(':');
      list.Add(new LevelItem { Index = int.Parse(p[0]), stars = int.Parse(p[1]) });
    }
    return list;
  }

  static List<LevelPage> ParsePages(string text, int capacity) {
    var list = capacity >= 0 ? new List<LevelPage>(capacity) : new List<LevelPage>();
    if (text == "-") return list;
    foreach (var pair in text.Split(',')) {
      var p = pair.Split(':');
      list.Add(new LevelPage { IsUnlocked = p[0] == "1", RequireStars = int.Parse(p[1]) });
    }
    return list;
  }

  static string Join<T>(List<T> list, Func<T, string> show) {
    if (list.Count == 0) return "-";
    var parts = new List<string>();
    foreach (var e in list) parts.Add(show(e));
    return string.Join(",", parts);
  }

  public static int Main(string[] args) {
    try {
      if (args.Length >= 4 && args[0] == "write") {
        var data = new GameData {
          levelItems = ParseItems(args[2], args.Length >= 6 ? int.Parse(args[4]) : -1),
          levelPages = ParsePages(args[3], args.Length >= 6 ? int.Parse(args[5]) : -1),
        };
        using (var file = File.Create(args[1])) new BinaryFormatter().Serialize(file, data);
        return 0;
      }
      if (args.Length == 2 && args[0] == "read") {
        var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder() };
        GameData data;
        using (var file = File.OpenRead(args[1])) data = (GameData)formatter.Deserialize(file);
        Console.WriteLine(Join(data.levelItems, i => i.Index + ":" + i.stars));
        Console.WriteLine(Join(data.levelPages, p => (p.IsUnlocked ? "1" : "0") + ":" + p.RequireStars));
        Console.WriteLine(data.levelItems.Capacity + " " + data.levelPages.Capacity);
        return 0;
      }
      Console.Error.WriteLine("usage: write FILE ITEMS PAGES [ITEM_CAPACITY PAGE_CAPACITY] | read FILE");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }
}
